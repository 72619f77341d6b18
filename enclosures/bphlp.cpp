/*
 * Sets up the bandpass help dialog and shows its generated sketch, stretched to fit the image.
 */
#include "bphlp.h"

#include "enclosures/bphlp_pictures.h"

TForm31 *Form31 = nullptr;

TForm31::TForm31(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetColor(clSilver);
    Image1->SetPicture(BandpassSketch());
    Image1->SetStretch(true);
}
