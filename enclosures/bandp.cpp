/*
 * Window that dimensions the bandpass box. FormCreate sets a default driver, computes and shows
 * the results, then fills the fields. Bars 1 and 2 hold fl and A and echo them in Edit1 and Edit2;
 * bar 3 holds t, which is read only while computing. Edit3 .. Edit7 store the driver values and Sd
 * through their change handlers, and the next bar move or "calculate" brings them into the
 * results.
 */
#include "bandp.h"

#include "enclosures/bphlp.h"
#include "platform/sysutils.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetColor(clSilver);
    FitToContents();

    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    ScrollBar3->OnChange = [this] { ScrollBar3Change(); };
    Button2->OnClick = [this] { Button2Click(); };
    // Edit1 and Edit2 get no handler: they only echo bars 1 and 2.
    Edit3->OnChange = [this] { Edit3Change(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    Edit5->OnChange = [this] { Edit5Change(); };
    Edit6->OnChange = [this] { Edit6Change(); };
    Edit7->OnChange = [this] { Edit7Change(); };
    OnMenuClick(Help1, [this] { Help1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
}

void TForm7::FormCreate()
{
    fl = ScrollBar1->Position();
    // Bar 2 counts tenths: position 55 gives A = 5.5 cm^2.
    A = Ext(ScrollBar2->Position()) / Ext(10);
    driver.Re = 4.8L;
    driver.V = 111;
    driver.q = 0.444L;
    driver.fs = 33;
    Sd = 500;
    // The results are computed before the fields are filled, from the defaults above rather than
    // from the fields' texts.
    ComputeBandpass();
    ShowBandpassResults();
    // Each write reads its value back through the field's change handler,
    // which accepts the leading blanks of the fixed format.
    Edit2->SetText(Format(QStringLiteral("%10.1f"), {A}));
    Edit1->SetText(Format(QStringLiteral("%10.0f"), {fl}));
    Edit3->SetText(Format(QStringLiteral("%10.1f"), {driver.Re}));
    Edit4->SetText(Format(QStringLiteral("%10.0f"), {driver.V}));
    Edit5->SetText(Format(QStringLiteral("%10.0f"), {driver.fs}));
    Edit6->SetText(Format(QStringLiteral("%10.3f"), {driver.q}));
    Edit7->SetText(Format(QStringLiteral("%10.0f"), {Sd}));
}

void TForm7::ComputeBandpass()
{
    // Bar 3 counts tenths of t: position 20 gives t = 2.0, and so Qtc = sqrt(2.0 / 2) = 1.0 for
    // any driver.
    const Ext t = Ext(ScrollBar3->Position()) / Ext(10);
    DimensionBandpass(fl, A, t, driver, results);
}

void TForm7::ShowBandpassResults()
{
    const BandpassResults &r = results;
    Label8->SetCaption(Format(QStringLiteral("VB1                                 :  %10.1f ltr"), {r.VB1}));
    Label9->SetCaption(Format(QStringLiteral("VB2                                 :  %10.1f ltr"), {r.VB2}));
    Label10->SetCaption(Format(QStringLiteral("Resonatorlength L                 :  %10.1f cm"), {r.Lr}));
    Label11->SetCaption(Format(QStringLiteral("Tuningfrequency                  :  %10.0f Hz"), {r.Fb}));
    Label12->SetCaption(Format(QStringLiteral("SPL gain                              :  %10.1f db"), {r.gain}));
    Label13->SetCaption(Format(QStringLiteral("Qtc                                        :    %10.3f "), {r.Qtc}));
    Label14->SetCaption(Format(QStringLiteral("f -3db  high                           :  %10.0f Hz"), {r.f3high}));
    Label15->SetCaption(Format(QStringLiteral("Highpasscapacitor               :  %10.0f uF"), {r.C}));
    Label18->SetCaption(Format(QStringLiteral("Ripple                                  :  %10.0f db"), {r.ripple}));
}

void TForm7::ScrollBar1Change()
{
    // The bar gives whole hertz, so Edit1 shows fl without decimals.
    fl = ScrollBar1->Position();
    Edit1->SetText(Format(QStringLiteral("%10.0f"), {fl}));
    ComputeBandpass();
    ShowBandpassResults();
}

void TForm7::ScrollBar2Change()
{
    A = Ext(ScrollBar2->Position()) / Ext(10);
    Edit2->SetText(Format(QStringLiteral("%10.1f"), {A}));
    ComputeBandpass();
    ShowBandpassResults();
}

void TForm7::ScrollBar3Change()
{
    // t has no field of its own; this bar only starts the recomputation.
    ComputeBandpass();
    ShowBandpassResults();
}

void TForm7::Button2Click()
{
    ComputeBandpass();
    ShowBandpassResults();
}

// Only stores Re; the results change on the next bar move or "calculate".
void TForm7::Edit3Change() { driver.Re = StrToFloat(Edit3->Text()); }

void TForm7::Edit4Change()
{
    driver.V = StrToFloat(Edit4->Text());
    if (driver.V > Ext(999)) {
        driver.V = 999;
        // Rewriting the field runs this handler again with 999, which passes the check, so the
        // rewrite ends there.
        Edit4->SetText(FloatToStr(driver.V));
    }
}

void TForm7::Edit5Change()
{
    driver.fs = StrToFloat(Edit5->Text());
    // An FS above 70 Hz is capped in the same way as VAS.
    if (driver.fs > Ext(70)) {
        driver.fs = 70;
        Edit5->SetText(FloatToStr(driver.fs));
    }
}

// Zero has no negative power: it is computed as 0.01 while the field keeps
// its text. Exactly 1 is rewritten as 0.99.
void TForm7::Edit6Change()
{
    driver.q = StrToFloat(Edit6->Text());
    if (driver.q == Ext(0))
        driver.q = 0.01L;
    if (driver.q == Ext(1)) {
        driver.q = 0.99L;
        Edit6->SetText(FloatToStr(driver.q));
    }
}

void TForm7::Edit7Change() { Sd = StrToFloat(Edit7->Text()); }

void TForm7::Help1Click() { Form31->Show(); }

void TForm7::drucken1Click() { Print(); }
