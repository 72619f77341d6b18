#include "reso.h"

#include "enclosures/Unit46.h"
#include "enclosures/reflex.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/reso_pictures.h"
#include "platform/sysutils.h"

TForm5 *Form5 = nullptr;

namespace {
// Stands in for a typed 0 so that no divisor is zero.
Ext NonZero(Ext value) { return value == Ext(0) ? Ext(1e-6L) : value; }
} // namespace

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
    Ar = NonZero(StrToFloat(Edit3->Text()));
    UpDown1->SetPosition(static_cast<int>(Round(Ar)));
    Vb = NonZero(StrToFloat(Edit1->Text()));
    fb = NonZero(StrToFloat(Edit2->Text()));
    A1 = NonZero(StrToFloat(Edit4->Text()));
    A2 = NonZero(StrToFloat(Edit5->Text()));
    k = NonZero(StrToFloat(Edit6->Text()));

    // Ar in cm², Vb in litres, fb in Hz; lengths in cm.
    Lr = Ar * Ext(30000) / (fb * fb * Vb) - Sqrt(Pi() * Ar) / Ext(2);
    const Ext half = Ext(0.1L) * Sqrt(Vb * fb) / Ext(2);
    ArMin = Pi() * (half * half);
    D = Ext(2) * Sqrt(Ar / Pi());
    L = (A1 + A2) * Ext(15000) / (fb * fb * Vb) - k * Sqrt(A1 + A2);

    Label11->SetCaption(Format(QStringLiteral("Canallength               L     =  %5.1f cm"), {L}));
    Label4->SetCaption(Format(QStringLiteral("Canallength              Lr        = %5.1f cm"), {Lr}));
    Label5->SetCaption(Format(QStringLiteral("Tubediameter   d               = %5.1f cm"), {D}));
    Label7->SetCaption(Format(QStringLiteral("%5.0f cm^2"), {ArMin}));
}

void TForm5::Button1Click() { ComputeResonator(); }

void TForm5::UpDown1Click()
{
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
