#include "ghp.h"

#include "enclosures/ghp_calc.h"
#include "enclosures/ghp_pictures.h"
#include "platform/sysutils.h"

TForm11 *Form11 = nullptr;

TForm11::TForm11(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    Image1->SetPicture(HighpassCircuit());
    Image1->SetStretch(true);
    SetControlColor(Edit5, clSilver);
    Label11->SetFontColor(clMaroon);

    Button1->OnClick = [this] { Button1Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    Edit5->OnChange = [this] { Edit5Change(); };
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    FitToContents();
}

void TForm11::FormCreate()
{
    Fs = 33;
    VAS = 39;
    Re = 5.8L;
    Qtc = 1;
    Vb = 25;
    Qts = 0.43L;
    Le = 1.1L;
    P = 100;
    Edit1->SetText(FloatToStr(Qts));
    Edit2->SetText(FloatToStr(Fs));
    Edit3->SetText(FloatToStr(Re));
    Edit4->SetText(FloatToStr(VAS));
    // The layout already shows "25", so this write does not run the volume's
    // change handler before the fields below hold their defaults.
    Edit5->SetText(FloatToStr(Vb));
    Edit9->SetText(FloatToStr(Le));
    Edit6->SetText(FloatToStr(P));
    ComputeHighpassBox();
}

// Vb is the volume last set: by the scroll bar, or by a text written into
// Edit5 (the box window's hand-over), so the results always belong to the
// volume shown.
void TForm11::ComputeHighpassBox()
{
    Le = HighpassLeOrTiny(StrToFloat(Edit9->Text()));
    Qts = HighpassQts(StrToFloat(Edit1->Text()), CheckBox1->Checked());
    Fs = StrToFloat(Edit2->Text());
    Re = StrToFloat(Edit3->Text());
    VAS = StrToFloat(Edit4->Text());
    P = StrToFloat(Edit6->Text());

    const HighpassBox box = HighpassBoxResults({Le, Qts, Fs, Re, VAS, P, Vb});
    C = box.C;
    f3 = box.f3;
    U = box.U;
    Qtc = box.Qtc;

    Label8->SetCaption(Format(QStringLiteral("Re= %2.1f"), {Re}));
    Label6->SetCaption(Format(QStringLiteral("%5.0f uF"), {C}));
    Label9->SetCaption(Format(QStringLiteral("Value of highpasscapacitor = %4.0f uF"), {C}));
    Label11->SetCaption(Format(QStringLiteral("Qtc                : %4.3f "), {Qtc}));
    Label10->SetCaption(Format(QStringLiteral("f-3 (for GHP)     = %6.0f Hz"), {f3}));
    Label14->SetCaption(Format(QStringLiteral(" VDC  > %3.0f Volt"), {Ext(4) * U}));
}

void TForm11::Button1Click() { ComputeHighpassBox(); }

void TForm11::CheckBox1Click() { Button1->Click(); }

void TForm11::Edit5Change()
{
    Vb = StrToFloat(Edit5->Text());
    ComputeHighpassBox();
}

void TForm11::ScrollBar1Change()
{
    // Backwards: position 100 is 150 litres, 15000 is 1 litre.
    const Ext volume = HighpassBoxVolume(ScrollBar1->Position());
    Vb = volume;
    Edit5->SetText(Format(QStringLiteral(" %2.1f"), {Vb}));
    // The text shows one decimal; the scroll bar's own volume is finer.
    Vb = volume;
    ComputeHighpassBox();
}
