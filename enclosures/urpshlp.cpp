#include "urpshlp.h"

#include <QShowEvent>

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Memo1->SetColor(clNavy);
    Memo1->SetFontColor(clAqua);
    Memo1->SetLines({
        QString(),
        QString(),
        QStringLiteral("  URPS (Under Resonance Principle Subwoofer)"),
        QString(),
        QStringLiteral("    -  10-20% of nominal enclosurevolume (Qtc 1.5-2.0) !!!!"),
        QStringLiteral("    -  Electronic equalization of frequency response"),
        QString(),
        QString(),
    });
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
