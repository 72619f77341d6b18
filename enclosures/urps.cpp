/*
 * Designs an equaliser for a driver in a box. DesignUrpsEqualizer takes the box, the driver, a
 * target fp with its Qp and a chosen capacitor C2, and returns the equalised box and the circuit's
 * parts. Recalculate runs on any change of fp, Qp or C2, on the read-out controls, on the checkbox
 * and on the button. It designs, draws the grid, curves and marker, then fills the result fields,
 * in that order. The VB, Qts, Fs and VAS fields only store their values until the next
 * recalculation.
 */
#include "urps.h"

#include "enclosures/responsediagram.h"
#include "enclosures/urps_pictures.h"
#include "enclosures/urpshlp.h"
#include "platform/image.h"
#include "platform/sysutils.h"

#include <array>

TForm10 *Form10 = nullptr;

namespace {
// A typed 0 would divide by zero: the volume and Qts are computed with a
// tiny value while the field keeps its text.
Ext NonZero(Ext value) { return value == Ext(0) ? Ext(0.01L) : value; }

// The diagram's columns of the swept frequencies, worked out once: the plot
// runs at every step of a scroll bar.
constexpr int SweepFrom = 10;
constexpr int SweepTo = 300;
int SweepColumn(int f)
{
    // Built on the first call. f must lie in 10..300 to index it; for example, f = 10 maps to
    // column Round(170·1) − 167 = 3.
    static const std::array<int, SweepTo - SweepFrom + 1> columns = [] {
        std::array<int, SweepTo - SweepFrom + 1> c{};
        for (int i = SweepFrom; i <= SweepTo; ++i)
            c[i - SweepFrom] = FrequencyToColumn(i);
        return c;
    }();
    return columns[f - SweepFrom];
}

// Scales by a million before printing with a "k" suffix, so 0.0047 shows as "  4700.000k".
QString Kiloohm(Ext r) { return Format(QStringLiteral("%10.3fk"), {r * Ext(1000000)}); }
} // namespace

TForm10::TForm10(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    for (TEdit *field : {Edit4, Edit1, Edit2})
        field->SetColor(clSilver);
    Image1->SetPicture(EqualizerCircuit());
    Image1->SetStretch(true);
    PlaceValueFields();

    Edit5->OnChange = [this] { Edit5Change(); };
    Edit7->OnChange = [this] { Edit7Change(); };
    Edit8->OnChange = [this] { Edit8Change(); };
    Edit9->OnChange = [this] { Edit9Change(); };
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    ScrollBar3->OnChange = [this] { ScrollBar3Change(); };
    Edit6->OnChange = [this] { Edit6Change(); };
    ScrollBar4->OnChange = [this] { ScrollBar4Change(); };
    Edit10->OnChange = [this] { Edit10Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    OnMenuClick(Hilfe1, [this] { Hilfe1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
    FitToContents();
}

// Each value field lies beside its part, on the picture's paper.
void TForm10::PlaceValueFields()
{
    const std::pair<QWidget *, EqualizerValue> places[] = {
        {Edit15, EqualizerValue::R1First},     {Edit16, EqualizerValue::R1Second},
        {Edit17, EqualizerValue::C1},          {Edit14, EqualizerValue::R2Input},
        {Label34, EqualizerValue::C2Input},    {Edit13, EqualizerValue::R2Feedback},
        {Label33, EqualizerValue::C2Feedback}, {Edit12, EqualizerValue::R3First},
        {Edit11, EqualizerValue::R3Second},    {Edit18, EqualizerValue::C3}};
    for (const auto &[field, value] : places) {
        // EqualizerValueRect is in picture pixels. Shifting it by Image1's position puts the field
        // over the picture, and raise keeps it above the image.
        field->setGeometry(EqualizerValueRect(value).translated(Image1->pos()));
        field->raise();
    }
    for (TEdit *field : {Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18}) {
        field->setFrame(false);
        field->SetColor(clWhite);
    }
}

void TForm10::FormCreate()
{
    // Defaults are VB 10, VAS 100, Qts 0.5, Fs 30, target fp 22 with Qp 0.707, and C2 15 (shown in
    // nF).
    in.VB = 10;
    in.VAS = 100;
    in.Qts = 0.5L;
    in.Fs = 30;
    in.fp = 22;
    in.Qp = 0.707L;
    in.C2 = 15;
    Recalculate();
    // The first three writes recalculate once more through their fields.
    Edit3->SetText(FloatToStr(in.fp));
    Edit6->SetText(FloatToStr(in.Qp));
    Edit10->SetText(FloatToStr(in.C2));
    // These four handlers only store their values (VB and Qts through NonZero), so no further
    // redraw follows.
    Edit5->SetText(FloatToStr(in.VB));
    Edit7->SetText(FloatToStr(in.Qts));
    Edit8->SetText(FloatToStr(in.Fs));
    Edit9->SetText(FloatToStr(in.VAS));
}

void TForm10::Recalculate()
{
    ComputeUrpsEqualizer();
    const HeldRepaint oneRepaint(Image2);
    DrawResponseGrid(Image2);
    PlotUrpsResponse();
    ShowUrpsResults();
}

void TForm10::ComputeUrpsEqualizer() { DesignUrpsEqualizer(in, eq); }

void TForm10::PlotUrpsResponse()
{
    // withEq is built from fp and eq.Vx, and withoutEq from Fs and VB, both with the driver's Qts
    // and VAS. They are members so that the read-out can point at either one.
    withEq = ClosedBoxModel(in.fp, eq.Vx, in.Qts, in.VAS);
    withoutEq = ClosedBoxModel(in.Fs, in.VB, in.Qts, in.VAS);
    const bool equaliserCurve = CheckBox2->Checked();
    for (int f = SweepFrom; f <= SweepTo; ++f) {
        const int x = SweepColumn(f);
        L = BoxLevelDb(withEq, f);
        const int y1 = LevelToRow(L);
        DrawCurvePoint(Image2, x, y1, clYellow);
        L = BoxLevelDb(withoutEq, f);
        const int y2 = LevelToRow(L);
        DrawCurvePoint(Image2, x, y2, clRed);
        // The equaliser's own curve is the difference of the two.
        if (equaliserCurve)
            DrawCurvePoint(Image2, x, 2 * y1 - y2, clLime);
    }
    const BoxResponse *readOut = nullptr;
    if (RadioButton1->Checked())
        readOut = &withoutEq;
    if (RadioButton2->Checked())
        readOut = &withEq;
    // With neither radio button checked, no tick is drawn and Label17 keeps its last level.
    if (!readOut)
        return;
    // The position is used directly as Hz through FrequencyToColumn rather than SweepColumn, so it
    // is not tied to the swept range.
    const int fm = ScrollBar2->Position();
    L = BoxLevelDb(*readOut, fm);
    DrawMarkerTick(Image2, FrequencyToColumn(fm), LevelToRow(L));
    Label17->SetCaption(Format(QStringLiteral("%1.2f"), {L}));
    Label11->SetCaption(IntToStr(fm));
}

void TForm10::ShowUrpsResults()
{
    Edit4->SetText(Format(QStringLiteral("%8.3f"), {eq.Qtc}));
    Label11->SetCaption(IntToStr(ScrollBar2->Position()));
    Edit1->SetText(Format(QStringLiteral("%8.0f"), {eq.fc}));
    Edit2->SetText(Format(QStringLiteral("%8.3f"), {eq.k}));
    // A negative k gives negative parts: the circuit cannot be built.
    Edit2->SetColor(eq.k < Ext(0) ? clRed : clSilver);
    // Each resistor value goes to both of its places on the picture, matching the pairs set up in
    // PlaceValueFields.
    Edit14->SetText(Kiloohm(eq.R2));
    Edit13->SetText(Kiloohm(eq.R2));
    Edit15->SetText(Kiloohm(eq.R1));
    Edit16->SetText(Kiloohm(eq.R1));
    Edit11->SetText(Kiloohm(eq.R3));
    Edit12->SetText(Kiloohm(eq.R3));
    Label33->SetCaption(Format(QStringLiteral("%4.0fnF"), {in.C2}));
    Label34->SetCaption(Format(QStringLiteral("%4.0fnF"), {in.C2}));
    Edit17->SetText(Format(QStringLiteral("%8.2fnF"), {eq.C1}));
    Edit18->SetText(Format(QStringLiteral("%8.2fnF"), {eq.C3}));
}

void TForm10::Edit5Change() { in.VB = NonZero(StrToFloat(Edit5->Text())); }

void TForm10::Edit7Change() { in.Qts = NonZero(StrToFloat(Edit7->Text())); }

void TForm10::Edit8Change() { in.Fs = StrToFloat(Edit8->Text()); }

void TForm10::Edit9Change() { in.VAS = StrToFloat(Edit9->Text()); }

// This only writes the field; Edit3Change then stores fp and recalculates.
void TForm10::ScrollBar1Change() { Edit3->SetText(IntToStr(ScrollBar1->Position())); }

void TForm10::Edit3Change()
{
    in.fp = StrToFloat(Edit3->Text());
    Recalculate();
}

void TForm10::ScrollBar3Change()
{
    // The position is in thousandths, so 707 gives a Qp of 0.707. Setting Edit6 first runs
    // Edit6Change, which stores Qp, so the call below already uses it.
    Edit6->SetText(FloatToStr(Ext(ScrollBar3->Position()) / Ext(1000)));
    Recalculate();
}

void TForm10::Edit6Change()
{
    in.Qp = StrToFloat(Edit6->Text());
    Recalculate();
}

void TForm10::ScrollBar4Change()
{
    Edit10->SetText(IntToStr(ScrollBar4->Position()));
    Recalculate();
}

void TForm10::Edit10Change()
{
    in.C2 = StrToFloat(Edit10->Text());
    Recalculate();
}

void TForm10::ScrollBar2Change() { Recalculate(); }

void TForm10::RadioButton1Click() { Recalculate(); }

void TForm10::RadioButton2Click() { Recalculate(); }

void TForm10::Button1Click() { Recalculate(); }

// Triggers the button's click, which recalculates, so the lime curve follows the checkbox at once.
void TForm10::CheckBox2Click() { Button1->Click(); }

void TForm10::Button2Click()
{
    Close();
    // The help page that Hilfe1 opens closes together with this window.
    Form40->Close();
}

void TForm10::Hilfe1Click() { Form40->Show(); }

void TForm10::drucken1Click() { Print(); }
