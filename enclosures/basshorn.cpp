#include "basshorn.h"

#include "enclosures/expohlp.h"
#include "platform/image.h"
#include "platform/sysutils.h"
#include "platform/textfile.h"
#include "platform/textpage.h"

#include <QDir>
#include <QTextDocument>

#include <algorithm>

TForm8 *Form8 = nullptr;

namespace {
const int NeckMinimum = 10;       // 0.1 cm
const int HypoNeckMinimum = 1200; // 12 cm: the hyperbolic profile needs a wide neck
const int FrequencyMaximum = 1000;
const int HypoFrequencyMaximum = 200;

QString LengthLine(Ext L, bool withDecimal)
{
    return QStringLiteral("Hornlength                                        = ")
           + Format(withDecimal ? QStringLiteral("%10.1f") : QStringLiteral("%10.0f"), {L}) + QStringLiteral(" cm");
}
QString HornConstantLine(Ext k)
{
    return QStringLiteral("HornConstant                                 = ") + Format(QStringLiteral("%10.1f"), {k});
}
QString MouthLine(Ext d)
{
    return QStringLiteral("Mouthdiameter     dM               = ") + Format(QStringLiteral("%10.1f"), {d})
           + QStringLiteral(" cm");
}
} // namespace

TForm8::TForm8(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetColor(clSilver);
    QFont warning = Label18->font();
    warning.setPixelSize(32);
    warning.setBold(true);
    Label18->setFont(warning);
    Label18->SetFontColor(clMaroon);
    memo1->SetColor(clMoneyGreen);
    // Shown checked and disabled; their captions must stay readable on silver.
    for (TCheckBox *fixed : {CheckBox1, CheckBox2}) {
        QPalette palette = fixed->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGray));
        palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGray));
        fixed->setPalette(palette);
    }
    // The client area is 772 x 605; the picture reaches beyond its right edge,
    // where the drawing has nothing left to show.
    SetClientSize(772, 605);

    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    CheckBox3->OnClick = [this] { CheckBox3Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    OnMenuClick(Hilfe1, [this] { Hilfe1Click(); });
    OnMenuClick(abellespeichern1, [this] { abellespeichern1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
    OnMenuClick(schliessen1, [this] { schliessen1Click(); });
}

void TForm8::FormCreate()
{
    Edit1->SetText(FloatToStr(Ext(ScrollBar1->Position()) / Ext(100)));
    Edit2->SetText(FloatToStr(ScrollBar2->Position()));
    dh = 23.4L;
    f = 55;
    profile = HornProfile::Expo;
    ComputeHornDimensions();
    TraceHornProfile();
}

void TForm8::ComputeHornDimensions()
{
    DimensionHorn(dh, f, profile, horn);
    Label6->SetCaption(
        Format(QStringLiteral("Kompressionvolume   Vd                  = %10.1f ccm"), {horn.Vd * Ext(1000)}));
    Label7->SetCaption(Format(QStringLiteral("SPL gain            ( relSPL )            =  %10.1f db"), {horn.relSPL}));
    Label19->SetCaption(Format(QStringLiteral("AM  = %1.0f qcm"), {horn.AM}));
    Label20->SetCaption(Format(QStringLiteral("AH = %1.0f qcm "), {horn.AH}));
    Label5->SetCaption(HornConstantLine(horn.k));
    Label3->SetCaption(LengthLine(horn.L, true));
}

void TForm8::ShowLengthWarning()
{
    Label18->SetCaption(HornTooLong(horn.L) ? QStringLiteral(" Neckdiameter too small ! ") : QString());
}

// Silver background, a grey fan of grid lines and the white axis; the
// contour is drawn at 1 pixel per cm along the axis and of radius.
void TForm8::DrawContourBackground()
{
    TCanvas *canvas = Image1->Canvas();
    canvas->Pen.Color = clSilver;
    canvas->Brush.Color = clSilver;
    canvas->Rectangle(0, 0, 700, 600);
    canvas->Pen.Color = clMedGray;
    for (int i = 1; i <= 10; ++i) {
        canvas->MoveTo(55 * i, 170 - 15 * i);
        canvas->LineTo(55 * i, 410 + 15 * i);
    }
    canvas->MoveTo(1, 200);
    canvas->LineTo(1, 370);
    for (int i = 1; i <= 5; ++i) {
        canvas->MoveTo(1, 100 + 60 * i);
        canvas->LineTo(555, 100 + 60 * i);
    }
    canvas->Pen.Color = clWhite;
    canvas->MoveTo(1, 280);
    canvas->LineTo(600, 280);
}

// The first time the background is drawn whole and kept; after that the
// contour drawn on it is erased.
void TForm8::EraseContour()
{
    if (background.isNull()) {
        DrawContourBackground();
        background = Image1->Bitmap().copy();
    } else if (!contourArea.isEmpty()) {
        Image1->Canvas()->CopyRect(contourArea, background);
    }
    contourArea = QRect();
}

void TForm8::TraceHornProfile()
{
    ShowLengthWarning();
    // Only the part of the picture that the trace changes is repainted, and
    // the controls over the picture only where they lie over that part. A
    // horn too long for the picture changes nothing of it, step after step.
    const HeldRepaint oneRepaint(Image1);
    EraseContour();
    // Clearing an empty memo still rebuilds its document: skipped, it is
    // empty either way.
    if (!memo1->document()->isEmpty())
        memo1->Clear();
    pending = {};
    try {
        TraceSteps();
    } catch (...) {
        // What the steps before a fault wrote stays on screen, as it would
        // had each step written it at once.
        ShowStepOutput();
        throw;
    }
    ShowStepOutput();
}

// Reads the unit's values afresh at every step: lowering the frequency bar's
// maximum may run its change handler in the middle of the trace, which
// computes and traces anew; this trace then goes on with its own step count
// and what that run left behind.
void TForm8::TraceSteps()
{
    const std::int64_t n = Round(horn.L);
    for (int x = 1; x <= n; ++x) {
        switch (profile) {
        case HornProfile::Expo:
            horn.k = ExpoHornConstant(f);
            d = ExpoDiameter(x, horn.rh, horn.k);
            pending.hornConstant = horn.k;
            break;
        case HornProfile::Cone:
            s = ConeSlope(horn.rh, horn.rM, horn.L);
            d = ConeDiameter(x, horn.rh, s);
            break;
        case HornProfile::Hypo:
            d = HypoDiameter(x, horn.rh, horn.rM);
            break;
        }
        if (HornDrawable(horn.L)) {
            const int lower = HornLowerEdgeRow(horn.rh, d);
            const int upper = HornUpperEdgeRow(horn.rh, d);
            pending.contour.insert(pending.contour.end(), {QPoint(x, lower), QPoint(x + 1, lower + 1),
                                                           QPoint(x, upper), QPoint(x + 1, upper - 1)});
        }
        if (d > Ext(2) * horn.rM)
            break;
        SetFrequencyMaximum(FrequencyMaximum);
        // The hyperbolic trace measures its length in steps.
        if (profile == HornProfile::Hypo) {
            horn.L = x;
            SetFrequencyMaximum(HypoFrequencyMaximum);
            pending.length = horn.L;
            pending.lengthWithDecimal = false;
            ShowLengthWarning();
        }
        pending.mouth = d;
        if (CheckBox3->Checked()) {
            pending.tableLines.append(HornTableLine(d, x));
            // Like the bar it stands for, a position beyond the maximum stops
            // there. The bar repaints itself as it grows.
            ProgressBar1->SetPosition(std::min(x, ProgressBar1->maximum()));
            ProgressBar1->setMaximum(static_cast<int>(Round(horn.L)));
            pending.length = horn.L;
            pending.lengthWithDecimal = true;
        }
    }
}

// Lowering the maximum below the frequency moves the bar and runs its change
// handler here, which traces anew: what this trace has shown so far goes on
// screen first, as if it had been written step by step.
void TForm8::SetFrequencyMaximum(int maximum)
{
    // Set at every step, mostly to what it already is.
    if (ScrollBar2->Max() == maximum)
        return;
    if (ScrollBar2->Position() > maximum)
        ShowStepOutput();
    ScrollBar2->SetMax(maximum);
}

void TForm8::ShowStepOutput()
{
    if (pending.length)
        Label3->SetCaption(LengthLine(*pending.length, pending.lengthWithDecimal));
    if (pending.mouth)
        Label4->SetCaption(MouthLine(*pending.mouth));
    if (pending.hornConstant)
        Label5->SetCaption(HornConstantLine(*pending.hornConstant));
    if (!pending.tableLines.isEmpty())
        memo1->appendPlainText(pending.tableLines.join(QLatin1Char('\n')));
    if (!pending.contour.empty())
        contourArea |= Image1->Canvas()->SetPixels(pending.contour, clRed);
    pending = {};
}

void TForm8::ScrollBar1Change()
{
    CheckBox3->SetChecked(false);
    Edit1->SetText(FloatToStr(Ext(ScrollBar1->Position()) / Ext(100)));
    dh = Ext(ScrollBar1->Position()) / Ext(100);
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
}

void TForm8::ScrollBar2Change()
{
    CheckBox3->SetChecked(false);
    Edit2->SetText(FloatToStr(ScrollBar2->Position()));
    f = ScrollBar2->Position();
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
}

void TForm8::Edit2Change() { f = StrToFloat(Edit2->Text()); }

void TForm8::SpeedButton1Click()
{
    profile = HornProfile::Cone;
    ScrollBar1->SetMin(NeckMinimum);
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
}

void TForm8::SpeedButton2Click()
{
    profile = HornProfile::Expo;
    ScrollBar1->SetMin(NeckMinimum);
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
}

// The neck is computed with at least 20 cm while the bar and its field keep
// showing a narrower one; a bar below 12 cm is moved there first, and its
// change handler then sets the neck to 12 cm.
void TForm8::SpeedButton3Click()
{
    profile = HornProfile::Hypo;
    if (dh < Ext(20))
        dh = 20;
    ScrollBar1->SetMin(HypoNeckMinimum);
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
}

void TForm8::CheckBox3Click()
{
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
}

void TForm8::Button2Click()
{
    CheckBox3->SetChecked(true);
    ComputeHornDimensions();
    TraceHornProfile();
    ProgressBar1->SetPosition(0);
    abellespeichern1->setEnabled(true);
}

void TForm8::Hilfe1Click() { Form35->Show(); }

void TForm8::abellespeichern1Click()
{
    SetUpTextSaveDialog(SaveDialog1, QDir::currentPath() + QStringLiteral("/doc"));
    if (SaveDialog1.Execute(this))
        SaveTable(SaveDialog1.FileName);
}

// The table in UTF-8, each line ended by CR LF, written as every text
// document is: a failed write leaves no truncated table behind.
void TForm8::SaveTable(const QString &fileName) const { SaveTextFile(fileName, memo1->Lines(), TextFormat{}); }

void TForm8::drucken1Click() { Print(); }

void TForm8::schliessen1Click()
{
    Close();
    Form35->Close();
}
