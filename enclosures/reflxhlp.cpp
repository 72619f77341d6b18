/*
 * Shows the vent and horn-reflex sketches beside their help texts. The radio buttons hide or show
 * the horn-reflex text and sketch, and clicking that sketch brings it up in the picture pop-up.
 */
#include "reflxhlp.h"

#include "enclosures/Unit46.h"
#include "enclosures/reso_pictures.h"
#include "platform/helptext.h"

TForm38 *Form38 = nullptr;

TForm38::TForm38(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetColor(clSilver);

    Image1->SetPicture(VentBoxSketch());
    Image1->SetStretch(true);
    Image2->SetPicture(HornReflexSketch());
    Image2->SetStretch(true);
    ShowHelpText(Memo1, QStringLiteral("ventedbox"));
    ShowHelpText(Memo2, QStringLiteral("hornreflex"));

    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    Image2->OnClick = [this] { Image2Click(); };
}

void TForm38::RadioButton1Click()
{
    Memo2->hide();
    Image2->hide();
}

void TForm38::RadioButton2Click()
{
    Memo2->show();
    Image2->show();
}

void TForm38::Image2Click()
{
    Form46->Show();
    // Hiding Image1 first leaves only the horn-reflex picture visible in the pop-up, whatever it
    // showed before.
    Form46->Image1->hide();
    Form46->Image2->show();
}
