/*
 * Dimensions a vented box's port and horn-reflex channel for the box window's volume and tuning.
 * FormCreate copies Form2's volume field and tuning scroll bar, so Form2 must already exist. It
 * then seeds the areas and mouth correction and calls ComputeResonator. ComputeResonator reads
 * every field back, turns zeros into tiny values, calls DimensionPort and writes the results to
 * four labels. The button and the up-down control both lead back to ComputeResonator, and the two
 * pictures open the pop-up with one sketch each.
 */
#include "reso.h"

#include "enclosures/Unit46.h"
#include "enclosures/reflex.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/reso_calc.h"
#include "enclosures/reso_pictures.h"
#include "platform/sysutils.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    Image1->SetPicture(VentBoxSketch());
    Image1->SetStretch(true);
    Image2->SetPicture(HornReflexSketch());
    Image2->SetStretch(true);

    Button1->OnClick = [this] { Button1Click(); };
    UpDown1->OnClick = [this] { UpDown1Click(); };
    Image1->OnClick = [this] { Image1Click(); };
    Image2->OnClick = [this] { Image2Click(); };
    OnMenuClick(Hilf1, [this] { Hilf1Click(); });
    OnMenuClick(druck1, [this] { druck1Click(); });
}

void TForm5::FormCreate()
{
    // Default values: port area 30 cm², channel areas 50 and 150 cm², mouth correction 0.62. They
    // are written to the fields below because ComputeResonator reads its inputs from the fields.
    Ar = 30;
    A1 = 50;
    A2 = 150;
    k = 0.62L;
    Edit1->SetText(Form2->Edit5->Text());
    Edit2->SetText(IntToStr(Form2->ScrollBar1->Position()));
    Edit3->SetText(FloatToStr(Ar));
    Edit4->SetText(FloatToStr(A1));
    Edit5->SetText(FloatToStr(A2));
    Edit6->SetText(FloatToStr(k));
    Vb = StrToFloat(Edit1->Text());
    fb = StrToFloat(Edit2->Text());
    ComputeResonator();
}

void TForm5::ComputeResonator()
{
    Ar = PortInputOrTiny(StrToFloat(Edit3->Text()));
    // Keeps the up-down control in step with a typed area, rounded to whole cm²; for example, 30.6
    // moves it to 31.
    UpDown1->SetPosition(static_cast<int>(Round(Ar)));
    Vb = PortInputOrTiny(StrToFloat(Edit1->Text()));
    fb = PortInputOrTiny(StrToFloat(Edit2->Text()));
    A1 = PortInputOrTiny(StrToFloat(Edit4->Text()));
    A2 = PortInputOrTiny(StrToFloat(Edit5->Text()));
    k = PortInputOrTiny(StrToFloat(Edit6->Text()));

    const Port port = DimensionPort({Vb, fb, Ar, A1, A2, k});
    Lr = port.Lr;
    ArMin = port.ArMin;
    D = port.D;
    L = port.L;

    Label11->SetCaption(Format(QStringLiteral("Canallength               L     =  %5.1f cm"), {L}));
    Label4->SetCaption(Format(QStringLiteral("Canallength              Lr        = %5.1f cm"), {Lr}));
    Label5->SetCaption(Format(QStringLiteral("Tubediameter   d               = %5.1f cm"), {D}));
    Label7->SetCaption(Format(QStringLiteral("%5.0f cm^2"), {ArMin}));
}

void TForm5::Button1Click() { ComputeResonator(); }

void TForm5::UpDown1Click()
{
    // The position goes into the area field before the call, since ComputeResonator takes Ar from
    // that field rather than from this member.
    Ar = UpDown1->Position();
    Edit3->SetText(FloatToStr(Ar));
    ComputeResonator();
}

void TForm5::Hilf1Click() { Form38->Show(); }

void TForm5::druck1Click() { Print(); }

void TForm5::Image1Click()
{
    Form46->Show();
    Form46->Image2->hide();
    Form46->Image1->show();
}

void TForm5::Image2Click()
{
    Form46->Show();
    Form46->Image1->hide();
    Form46->Image2->show();
}
