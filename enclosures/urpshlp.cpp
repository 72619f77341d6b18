#include "urpshlp.h"

#include "platform/helptext.h"

#include <QShowEvent>

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ShowHelpText(Memo1, QStringLiteral("urps"));
}

void TForm40::showEvent(QShowEvent *event)
{
    // Each time it opens, not when the window system shows it again after
    // minimising.
    if (!event->spontaneous()) {
        if (const TForm *main = TForm::MainForm(); main && main != this)
            move(main->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    TForm::showEvent(event);
}
