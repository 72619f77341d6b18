/*
 * Builds the help dialog: on top, centred on the main window, its memo filled with help text.
 */
#include "urpshlp.h"

#include "platform/helptext.h"

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    ShowHelpText(Memo1, QStringLiteral("urps"));
}
