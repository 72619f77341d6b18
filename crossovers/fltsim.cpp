#include "fltsim.h"

#include "crossovers/passive_pictures.h"
#include "crossovers/passvhlp.h"
#include "platform/image.h"
#include "platform/sysutils.h"

#include <utility>
#include <vector>

TForm30 *Form30 = nullptr;

namespace {

// Reset values of one component: R in ohm, L in mH, C in uF. Components 0, 1
// and 3 are shunts and left open; 2 and 4 lie in series and are shorted.
constexpr long double kResetR[5] = {1000000.0L, 1000000.0L, 0.001L, 1000000.0L, 0.001L};
constexpr long double kResetL = 0.000001L;
constexpr long double kResetC = 1000000.0L;

// Draws the sweep's crosses on the diagram and writes the marker caption.
class DiagramTarget : public FilterPlotTarget {
public:
    DiagramTarget(TCanvas *canvas, TLabel *caption, int captionLevel)
        : canvas_(canvas), caption_(caption), captionLevel_(captionLevel)
    {
    }

    void Cross(int x, int y, TColor color) override { canvas_->Cross(x, y, color); }

    void MarkerHit(Ext f) override
    {
        caption_->SetCaption(QStringLiteral(" f") + IntToStr(captionLevel_) + QStringLiteral("db = ") +
                             FloatToStr(Round(f)) + QStringLiteral(" Hz "));
    }

private:
    TCanvas *canvas_;
    TLabel *caption_;
    int captionLevel_;
};

} // namespace

TForm30::TForm30(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);

    for (TLabel *label : {Label1, Label2, Label3})
        label->SetFontColor(clTeal);
    for (TLabel *label : {Label4, Label5, Label6, Label7})
        label->SetFontColor(clYellow);
    for (TLabel *label : {Label8, Label9})
        label->SetFontColor(clMaroon);
    // The scale captions' words stand on the columns of their frequencies:
    // 20, 100, 1k, 10k and 20k Hz, and in the HF range 20 and 100 kHz, 1, 10
    // and 20 MHz.
    Label16->SetWordColumns({10, 141, 326, 511, 570});
    Label38->SetWordColumns({46, 177, 363, 550, 606});
    Label38->SetColor(clSilver);
    Label38->hide();
    Label40->SetColor(clGray);
    Label40->SetFontColor(clSilver);
    ScrollBar1->hide();

    Image1->SetPicture(SimulationLadderPicture(Image1->width(), Image1->height()));
    Image1->SetStretch(true);
    for (TButton *button : {Button3, Button4, Button5, Button6, Button7})
        button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                             "QPushButton:hover { border: 1px dashed black; }"));

    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Label16->OnClick = [this] { Label16Click(); };
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    OnMenuClick(Hilfe1, [this] { Hilfe1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
    OnMenuClick(schliessen1, [this] { schliessen1Click(); });

    FitToContents();
}

void TForm30::FormCreate()
{
    markerLevel_ = -3;
    ResetComponentValues();
    LockComponentFields();
    Button1->Click();
}

TEdit *TForm30::NumberedField(int n) const
{
    TEdit *const fields[15] = {Edit1, Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7, Edit8,
                               Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15};
    return fields[n - 1];
}

// The fields run from component4 (Edit1 to Edit3) down to component0 (Edit13
// to Edit15), R, L and C within each.
TEdit *TForm30::ComponentField(int component, Quantity quantity) const
{
    return NumberedField(3 * (4 - component) + static_cast<int>(quantity) + 1);
}

void TForm30::WriteComponent(int component, const QString &r, const QString &l, const QString &c)
{
    WriteComponentField(component, Quantity::C, c);
    WriteComponentField(component, Quantity::L, l);
    WriteComponentField(component, Quantity::R, r);
}

void TForm30::WriteComponentField(int component, Quantity quantity, const QString &text)
{
    ComponentField(component, quantity)->SetText(text);
}

void TForm30::MarkComponent(int component, bool inUse)
{
    // Every hand-over marks all fifteen fields, mostly as they already are:
    // a colour set again costs Qt a palette resolution per field.
    const TColor color = inUse ? clAqua : clBtnFace;
    for (Quantity q : {Quantity::R, Quantity::L, Quantity::C}) {
        TEdit *field = ComponentField(component, q);
        if (field->Color() != color)
            field->SetColor(color);
        field->setEnabled(inUse);
    }
}

void TForm30::Button1Click()
{
    ReadComponentValues();
    PlotFilterResponse();
}

void TForm30::Button2Click()
{
    CheckBox1->SetChecked(true);
    ResetComponentValues();
    PlotFilterResponse();
    LockComponentFields();
    ScrollBar1->hide();
}

// The buttons over the picture's component symbols, component4 to component0.
void TForm30::Button3Click() { UnlockComponent(4); }

void TForm30::Button4Click() { UnlockComponent(3); }

void TForm30::Button5Click() { UnlockComponent(2); }

void TForm30::Button6Click() { UnlockComponent(1); }

void TForm30::Button7Click() { UnlockComponent(0); }

void TForm30::Button8Click()
{
    hfMode_ = !hfMode_;
    if (hfMode_) {
        sweepFrom_ = 18000;
        sweepTo_ = 27000000;
        Label38->show();
        Button8->SetCaption(QStringLiteral("NF"));
    } else {
        sweepFrom_ = 18;
        sweepTo_ = 27000;
        Label38->hide();
        Button8->SetCaption(QStringLiteral("HF"));
    }
    PlotFilterResponse();
}

void TForm30::CheckBox1Click() { PlotFilterResponse(); }

void TForm30::CheckBox2Click()
{
    // Online drawing replaces the curves at every hand-over.
    if (CheckBox2->Checked())
        CheckBox1->SetChecked(true);
    Button1->Click();
}

void TForm30::Edit1Change() { HighlightComponentFields(); }

void TForm30::Label16Click() { ScrollBar1->show(); }

void TForm30::ScrollBar1Change()
{
    markerLevel_ = 10 - ScrollBar1->Position();
    PlotFilterResponse();
}

void TForm30::Hilfe1Click() { Form36->Show(); }

void TForm30::drucken1Click() { Print(); }

void TForm30::schliessen1Click() { Close(); }

void TForm30::UnlockComponent(int n) { MarkComponent(n, true); }

void TForm30::ReadComponentValues()
{
    // Each value is stored as soon as it converts, so a bad field keeps the
    // values of the fields before it.
    // A zero stands for a part the component does not have: practically no
    // resistance or inductance, and a capacitor that is practically a short.
    for (int k = 4; k >= 0; --k) {
        FilterComponent &component = values_[k];
        const Ext r = StrToFloat(ComponentField(k, Quantity::R)->Text());
        component.R = r == 0 ? Ext(0.001L) : r;
        const Ext l = StrToFloat(ComponentField(k, Quantity::L)->Text());
        component.L = l == 0 ? Ext(0.001L) : l;
        const Ext c = StrToFloat(ComponentField(k, Quantity::C)->Text());
        component.C = c == 0 ? Ext(1000000) : c;
    }
}

void TForm30::ResetComponentValues()
{
    for (int k = 0; k <= 4; ++k) {
        values_[k] = {kResetR[k], kResetL, kResetC};
        WriteComponent(k, Format(QStringLiteral("%10.0f"), {values_[k].R}),
                       Format(QStringLiteral("%10.3f"), {values_[k].L}),
                       Format(QStringLiteral("%10.0f"), {values_[k].C}));
    }
    hfMode_ = false;
    sweepFrom_ = 18;
    sweepTo_ = 27000;
    Label38->hide();
    Button8->SetCaption(QStringLiteral("HF"));
    Label40->SetCaption(QStringLiteral(" f -3db =            "));
    PlotFilterResponse();
}

void TForm30::HighlightComponentFields()
{
    for (int n = 1; n <= 15; ++n)
        NumberedField(n)->SetColor(clAqua);
}

void TForm30::LockComponentFields()
{
    for (int k = 4; k >= 0; --k)
        MarkComponent(k, false);
}

void TForm30::PlotFilterResponse()
{
    // One repaint for the whole plot instead of one per line drawn.
    const HeldRepaint oneRepaint(Image2);
    TCanvas *canvas = Image2->Canvas();
    if (CheckBox1->Checked()) {
        canvas->Pen.Color = clBlack;
        canvas->Brush.Color = clNavy;
        canvas->Rectangle(0, 0, 681, 330);
        canvas->Pen.Color = clGreen;
        for (int i = 0; i <= 3; ++i)
            for (int j = 2; j <= 10; ++j) {
                // One line per 20, 30 ... 100 Hz of each decade.
                const int x = static_cast<int>(Round(188 * Ln(10 * j) / Ln(10) - 235 + 185 * i));
                canvas->MoveTo(x, 1);
                canvas->LineTo(x, 249);
            }
        for (int j = 1; j <= 25; ++j) {
            canvas->MoveTo(1, 10 * j);
            canvas->LineTo(675, 10 * j);
        }
        canvas->Pen.Color = clYellow;
        canvas->MoveTo(1, kZeroLevelRow);
        canvas->LineTo(675, kZeroLevelRow);
        canvas->Pen.Color = clLime;
        canvas->MoveTo(1, kZeroPhaseRow);
        canvas->LineTo(675, kZeroPhaseRow);
    }
    DiagramTarget target(canvas, Label40, 10 - ScrollBar1->Position());
    SweepFilter(values_, sweepFrom_, sweepTo_, hfMode_, markerLevel_, target);
}
