#include "Unit46.h"

#include "enclosures/reso_pictures.h"

TForm46 *Form46 = nullptr;

TForm46::TForm46(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsNone);
    // The window's own colour shows as the frame around the pictures.
    SetColor(clMaroon);
    Image1->SetPicture(VentBoxSketch());
    Image1->SetStretch(true);
    Image2->SetPicture(HornReflexSketch());
    Image2->SetStretch(true);
    Image1->OnClick = [this] { Image1Click(); };
    Image2->OnClick = [this] { Image2Click(); };
}

void TForm46::Image1Click() { Hide(); }

void TForm46::Image2Click() { Hide(); }
