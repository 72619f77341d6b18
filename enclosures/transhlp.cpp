/*
 * Shows the transmission-line help text in a fixed-size dialog.
 */
#include "transhlp.h"

#include "platform/helptext.h"

TForm39 *Form39 = nullptr;

TForm39::TForm39(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    ShowHelpText(Memo1, QStringLiteral("transmissionline"));
}
