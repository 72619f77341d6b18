#include "expohlp.h"

TForm35 *Form35 = nullptr;

TForm35::TForm35(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetColor(clSilver);
    Image1->SetStretch(true);
}
