/*
 * Sets up the bass-horn help dialog and shows its generated profile sketch, stretched to fit the
 * image.
 */
#include "expohlp.h"

#include "enclosures/expohlp_pictures.h"

TForm35 *Form35 = nullptr;

TForm35::TForm35(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetColor(clSilver);
    Image1->SetPicture(HornProfilesSketch());
    Image1->SetStretch(true);
}
