#include "mhub.h"

#include "enclosures/responsediagram.h"
#include "platform/image.h"
#include "platform/sysutils.h"
#include "utilities/mhub_calc.h"

TForm34 *Form34 = nullptr;

TForm34::TForm34(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetControlColor(Edit8, clSilver);
    for (TLabel *label : {Label13, Label14, Label15, Label16, Label18, Label19, Label20, Label21})
        label->SetFontColor(clFuchsia);
    // Kilowatts and more need more room than the designed place; the
    // caption's dots leave it on the left.
    power_ = ValueLabel(Label27, LabelPlace::LeftOf);

    Edit9->OnChange = [this] { Edit9Change(); };
    Edit7->OnChange = [this] { Edit7Change(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Button2->OnClick = [this] { Button2Click(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
}

QList<TLabel *> TForm34::ScaleLabels() const
{
    return {Label13, Label14, Label15, Label16, Label18, Label19,
            Label20, Label22, Label23, Label24, Label25, Label26};
}

void TForm34::FormCreate()
{
    Edit9->SetText(FloatToStr(500));
    Edit7->SetText(FloatToStr(3));
    sens = 88;
    Edit1->SetText(FloatToStr(88));
    Sd = 500;
    Xmax = 3;
    f = ScrollBar2->Position();
    Label11->SetCaption(FloatToStr(f) + QStringLiteral(" Hz"));
    Recalculate();
}

// The typed values only take effect at the next recalculation.
void TForm34::Edit9Change() { Sd = StrToFloat(Edit9->Text()); }
void TForm34::Edit7Change() { Xmax = StrToFloat(Edit7->Text()); }
void TForm34::Edit1Change() { sens = StrToFloat(Edit1->Text()); }

void TForm34::ScrollBar2Change()
{
    Label11->SetCaption(FloatToStr(ScrollBar2->Position()) + QStringLiteral(" Hz"));
    Recalculate();
}

void TForm34::ScrollBar1Change() { Recalculate(); }
void TForm34::Button2Click() { Recalculate(); }
void TForm34::RadioButton1Click() { Recalculate(); }
void TForm34::RadioButton2Click() { Recalculate(); }
void TForm34::CheckBox1Click() { Recalculate(); }

// A fault in the calculation leaves the diagram cleared to its grid.
void TForm34::Recalculate()
{
    DrawResponseGrid(Image1);
    ComputeDynamics();
    PlotExcursion();
}

void TForm34::ComputeDynamics()
{
    f = ScrollBar2->Position();
    X = ScrollBar1->Position();
    Edit5->SetText(FloatToStr(X));
    Label12->SetCaption(Format(QStringLiteral("SPL(\"X\") =  %1.0f db"), {X}));
    Vd = MovedVolume(Xmax, Sd);
    Edit8->SetText(FloatToStr(Vd));
    if (RadioButton1->Checked())
        k = ClosedBoxFactor;
    if (RadioButton2->Checked())
        k = VentedBoxFactor;
    P = AmplifierPower(X, sens);
    d = ExcursionMm(ExcursionTerm(X, k, f), Sd);
    Label17->SetCaption(Format(QStringLiteral("%1.1f mm"), {d}));
    power_.SetCaption(Format(QStringLiteral("%1.1f Watt"), {P}));
}

void TForm34::PlotExcursion()
{
    const int bandRow = LevelBandRow(X);
    for (int i = 8; i <= 200; ++i) {
        if (CheckBox1->Checked())
            PlotMaxExcursionLevelStep(i);
        else
            PlotExcursionStep(i, bandRow);
    }
}

// One frequency of the excursion plot: its point, its piece of the level band
// and the marker, which thereby ends on top of everything.
void TForm34::PlotExcursionStep(int i, int bandRow)
{
    SetScaleLabelsVisible(true);
    GroupBox2->setTitle(QStringLiteral(" Membranehub (mm/f) @ SPL \"X\" "));
    const Ext e = ExcursionTerm(X, k, i);
    const int y = ExcursionRow(e, Sd);
    if (const std::optional<TColor> colour = ExcursionColour(e, Sd, Xmax))
        DrawCurvePoint(Image1, FrequencyToColumn(i), y, *colour);

    TCanvas *canvas = Image1->Canvas();
    for (int row = bandRow - 3; row <= bandRow - 1; ++row)
        canvas->SetPixel(2 * i - 20, row, clFuchsia);
    for (int row = bandRow - 4; row <= bandRow - 2; ++row)
        canvas->SetPixel(2 * i - 19, row, clFuchsia);

    DrawMarkerTick(Image1, FrequencyToColumn(f), ExcursionRow(ExcursionTerm(X, k, f), Sd));
}

// One frequency of the level reached at maximum excursion; the mm and dB
// scales of the excursion plot do not apply to it.
void TForm34::PlotMaxExcursionLevelStep(int i)
{
    GroupBox2->setTitle(QStringLiteral(" SPL(db) at maximum membranehub(xmax) "));
    DrawCurvePoint(Image1, FrequencyToColumn(i), MaxExcursionLevelRow(i, k, Sd, Xmax), clYellow);
    SetScaleLabelsVisible(false);
}

void TForm34::SetScaleLabelsVisible(bool visible)
{
    for (TLabel *label : ScaleLabels())
        label->setVisible(visible);
}
