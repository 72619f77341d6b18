/*
 * Help window: a silver dialog whose memo shows the help text keyed passive.
 */
#include "passvhlp.h"

#include "platform/helptext.h"

TForm36 *Form36 = nullptr;

TForm36::TForm36(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetColor(clSilver);
    SetBorderStyle(TBorderStyle::bsDialog);
    ShowHelpText(Memo1, QStringLiteral("passive"));
}
