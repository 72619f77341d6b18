/*
 * Drives the box window. ComputeBoxAlignment turns the edit fields into alignment, PlotBoxResponse
 * draws the level from 10 to 300 Hz on Image1, and ShowBoxResults writes the stored inputs and
 * results back. CheckBox2 switches between a vented box tuned by ScrollBar1 and a closed one with
 * fixed tuning and leakage. Results go to the high-pass-capacitor window Form11 and to Form5, and
 * closing this window also closes Form5 and Form38.
 */
#include "reflex.h"

#include "enclosures/ghp.h"
#include "enclosures/reflex_calc.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/reso.h"
#include "enclosures/responsediagram.h"
#include "platform/sysutils.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    // The vented box's outer height, frame included: the one the switch back
    // to vented sets.
    SetHeight(320);
    SetColor(clSilver);

    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    OnMenuClick(GHP1, [this] { GHP1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
    OnMenuClick(schliessen1, [this] { schliessen1Click(); });
}

void TForm2::FormCreate()
{
    // The tuning starts where the scroll bar stands, as ScrollBar1Change later keeps it.
    fb = ScrollBar1->Position();
    Fs = 19;
    Vb = 49;
    Qts = 0.26L;
    QL = 7;
    VAS = 310;
    Edit5->SetText(FloatToStr(Vb));
    Edit7->SetText(FloatToStr(Qts));
    Edit8->SetText(FloatToStr(Fs));
    Edit9->SetText(FloatToStr(VAS));
    // The grid goes down first; the curve is drawn onto it.
    DrawResponseGrid(Image1);
    PlotBoxResponse();
    ShowBoxResults();
}

// Each input is stored as soon as it converts, and QL before the alignment:
// a bad field or a faulting formula leaves them so.
void TForm2::ComputeBoxAlignment()
{
    Vb = BoxInputOrTiny(StrToFloat(Edit5->Text()));
    Qts = BoxInputOrTiny(StrToFloat(Edit7->Text()));
    Fs = BoxInputOrTiny(StrToFloat(Edit8->Text()));
    VAS = BoxInputOrTiny(StrToFloat(Edit9->Text()));
    // A vented box takes its leakage from the volume; a closed one always takes the fixed value.
    QL = CheckBox2->Checked() ? BoxLeakage(Vb) : Ext(kClosedBoxLeakage);
    VbIdeal = IdealBoxVolume(VAS, Qts);
    alignment = AlignBox({Vb, Qts, Fs, VAS}, fb, QL);
}

void TForm2::PlotBoxResponse()
{
    // The alignment is recomputed from the fields on every plot, so the curve always follows what
    // they hold.
    ComputeBoxAlignment();
    for (int f = 10; f <= 300; ++f) {
        L = BoxLevelDb(alignment, f);
        const int y = LevelToRow(L);
        const int x = FrequencyToColumn(f);
        DrawCurvePoint(Image1, x, y, clRed);
        // The marker tick and the level label follow the frequency chosen on ScrollBar2.
        if (f == ScrollBar2->Position()) {
            Label17->SetCaption(Format(QStringLiteral("%1.2f db"), {L}));
            DrawMarkerTick(Image1, FrequencyToColumn(f), y);
        }
        // The highest frequency inside the band wins.
        if (L > Ext(-3.15L) && L < Ext(-2.85L)) {
            const QString text = QStringLiteral("f -3db = ") + FloatToStr(f) + QStringLiteral(" Hz");
            Label18->SetCaption(text);
            Label25->SetCaption(text);
        }
    }
}

void TForm2::ShowLevelAtMarker()
{
    // With CheckBox1 unchecked the grid is not redrawn, so the new curve goes onto the image as it
    // stands.
    if (CheckBox1->Checked())
        DrawResponseGrid(Image1);
    PlotBoxResponse();
    const int p = ScrollBar2->Position();
    L = BoxLevelDb(alignment, p);
    DrawMarkerTick(Image1, FrequencyToColumn(p), LevelToRow(L));
    Label17->SetCaption(Format(QStringLiteral("%1.2f db"), {L}));
    Label11->SetCaption(IntToStr(p) + QStringLiteral(" Hz"));
}

void TForm2::ShowBoxResults()
{
    Label10->SetCaption(Format(QStringLiteral("fc  = %3.0f Hz"), {alignment.fc}));
    Label11->SetCaption(IntToStr(ScrollBar2->Position()) + QStringLiteral(" Hz"));
    // Writing back shows each input as stored, after BoxInputOrTiny.
    Edit5->SetText(FloatToStr(Vb));
    Edit7->SetText(FloatToStr(Qts));
    Edit8->SetText(FloatToStr(Fs));
    Edit9->SetText(FloatToStr(VAS));
    Label28->SetCaption(Format(QStringLiteral("Vb/ideal = %1.1f ltr"), {VbIdeal}));
    Label3->SetCaption(Format(QStringLiteral("Qtc = %1.3f"), {alignment.Qtc}));
    Label5->SetCaption(Format(QStringLiteral("QL = %3.0f "), {QL}));
}

// The high-pass-capacitor window recalculates from its volume field's change
// handler, so an unchanged volume leaves it as it is.
void TForm2::HandOverToHighpassBox()
{
    // Qts, VAS and Fs are written before the volume, so Form11's volume handler computes with the
    // new values already in place.
    Form11->Edit1->SetText(Edit7->Text());
    Form11->Edit4->SetText(Edit9->Text());
    Form11->Edit2->SetText(Edit8->Text());
    Form11->Edit5->SetText(Edit5->Text());
}

void TForm2::Button2Click()
{
    if (CheckBox1->Checked())
        DrawResponseGrid(Image1);
    PlotBoxResponse();
    ShowBoxResults();
    HandOverToHighpassBox();
}

// Toggling CheckBox1 replots through Button2's handler.
void TForm2::CheckBox1Click() { Button2->Click(); }

void TForm2::ScrollBar1Change()
{
    fb = ScrollBar1->Position();
    ComputeBoxAlignment();
    if (CheckBox1->Checked())
        DrawResponseGrid(Image1);
    PlotBoxResponse();
    Label14->SetCaption(Format(QStringLiteral("Tuningfrequenz fb =  %1.0f Hz"), {fb}));
}

void TForm2::ScrollBar2Change() { ShowLevelAtMarker(); }

void TForm2::CheckBox2Click()
{
    if (CheckBox2->Checked()) {
        Button2->setDefault(false);
        Button3->setDefault(true);
        // Vented: the tuning comes back from the scroll bar and the height returns to the
        // constructor's 320.
        fb = ScrollBar1->Position();
        SetCaption(QStringLiteral("ventilated"));
        SetHeight(320);
        DrawResponseGrid(Image1);
        PlotBoxResponse();
        ShowBoxResults();
        Label10->hide();
        Label25->hide();
        Label5->show();
    } else {
        // Closed: Form5 is hidden, and fb and QL take the closed-box constants before the plot
        // uses them.
        Form5->Hide();
        Button3->setDefault(false);
        Button2->setDefault(true);
        fb = kClosedBoxTuning;
        QL = kClosedBoxLeakage;
        SetCaption(QStringLiteral("closed"));
        // The bottom strip (tuning, port) falls below the visible area.
        SetHeight(280);
        DrawResponseGrid(Image1);
        PlotBoxResponse();
        ShowBoxResults();
        Label10->show();
        Label25->show();
        Label5->hide();
    }
}

void TForm2::Button3Click()
{
    Form5->Show();
    // The recalculation runs first so fb and Vb are current when handed to Form5, whose own
    // calculation follows.
    Button2->Click();
    Form5->Edit2->SetText(FloatToStr(fb));
    Form5->Edit1->SetText(FloatToStr(Vb));
    Form5->Button1->Click();
}

void TForm2::GHP1Click()
{
    Form11->Show();
    HandOverToHighpassBox();
    // Form11 is told to compute explicitly, because an unchanged volume does not trigger its
    // change handler.
    Form11->Button1->Click();
}

void TForm2::drucken1Click() { Print(); }

void TForm2::schliessen1Click()
{
    // Form5 and Form38 are closed along with this window.
    Close();
    Form5->Close();
    Form38->Close();
}
