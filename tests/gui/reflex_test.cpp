// The closed/vented box window: results, switch, diagram, hand-overs, errors.
#include "harness.h"

#include "enclosures/ghp.h"
#include "enclosures/reflex.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/reso.h"
#include "enclosures/responsediagram.h"
#include "platform/sysutils.h"

#include <QAction>
#include <gtest/gtest.h>

#include <ostream>

namespace {

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        TForm2 *f = Form2;
        f->CheckBox1->SetChecked(true);
        f->CheckBox2->SetChecked(true);
        f->ScrollBar1->SetPosition(29);
        f->ScrollBar2->SetPosition(50);
        type("49", "0.26", "19", "310");
        f->Button2->Click();
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        Form2->Hide();
        Form5->Hide();
        Form11->Hide();
        TakeErrors();
    }
    // Vb, Qts, Fs, VAS as the user types them.
    static void type(const char *vb, const char *qts, const char *fs, const char *vas)
    {
        Form2->Edit5->SetText(QString::fromLatin1(vb));
        Form2->Edit7->SetText(QString::fromLatin1(qts));
        Form2->Edit8->SetText(QString::fromLatin1(fs));
        Form2->Edit9->SetText(QString::fromLatin1(vas));
    }
    // The fields of the high-pass-capacitor window that the box window does
    // not write, with the 5 % increase of Qts.
    static void highpassWindowAtItsStartValues()
    {
        Form11->CheckBox1->SetChecked(true);
        Form11->Edit3->SetText(QStringLiteral("5.8"));
        Form11->Edit9->SetText(QStringLiteral("1.1"));
        Form11->Edit6->SetText(QStringLiteral("100"));
    }
    // A press by the user: errors are shown, not thrown.
    static void press(TButton *button) { button->click(); }
    static QImage diagram() { return Form2->Image1->Bitmap(); }
    static int countColour(const QImage &image, TColor colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) | 0xff000000u) == colour;
        return n;
    }
};

TEST_F(BoxTest, DefaultsGiveTheDesignResults)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(QLatin1Char('|')).toStdString();
    // A window of its own: the shared one's Default button and switch depend
    // on what earlier tests did with it.
    TForm2 fresh;
    fresh.FormCreate();
    TForm2 *f = &fresh;
    EXPECT_EQ(f->Edit5->Text(), "49");
    EXPECT_EQ(f->Edit7->Text(), "0.26");
    EXPECT_EQ(f->Label3->Caption(), "Qtc = 0.704");
    EXPECT_EQ(f->Label28->Caption(), "Vb/ideal = 48.5 ltr");
    EXPECT_EQ(f->Label5->Caption(), "QL =   7 ");
    EXPECT_EQ(f->Label11->Caption(), "50 Hz");
    EXPECT_EQ(f->Label17->Caption(), "-1.14 db");
    EXPECT_EQ(f->Label18->Caption(), "f -3db = 43 Hz");
    EXPECT_EQ(f->Label10->Caption(), "fc  =  51 Hz");
    EXPECT_EQ(f->Label14->Caption(), "Tuningfrequency fb =  29 Hz");
    EXPECT_EQ(f->Caption(), "ventilated");
    EXPECT_TRUE(f->Button2->isDefault());
    EXPECT_FALSE(f->Button3->isDefault());
    EXPECT_TRUE(f->Label10->isHidden());
    EXPECT_TRUE(f->Label25->isHidden());
    EXPECT_FALSE(f->Label5->isHidden());
    // The shared window, recalculated with the same values, agrees.
    EXPECT_EQ(Form2->Label3->Caption(), "Qtc = 0.704");
    EXPECT_EQ(Form2->Label18->Caption(), "f -3db = 43 Hz");
}

TEST_F(BoxTest, ResultsAndFieldsFollowTheDecimalSeparator)
{
    SetDecimalSeparator(QLatin1Char(','));
    type("49", "0,26", "19", "310,5");
    Form2->Button2->Click();
    EXPECT_EQ(Form2->Label3->Caption(), "Qtc = 0,704");
    EXPECT_EQ(Form2->Edit7->Text(), "0,26");
    EXPECT_EQ(Form2->Edit9->Text(), "310,5");
    EXPECT_EQ(Form2->Label17->Caption().right(3), " db");
    EXPECT_TRUE(Form2->Label17->Caption().contains(QLatin1Char(',')));

    Form2->Edit7->SetText(QStringLiteral("0.26"));
    press(Form2->Button2);
    EXPECT_EQ(TakeErrors(), QStringList{"'0.26' is not a valid floating point value"});
}

TEST_F(BoxTest, ClosedBoxAndBackToVented)
{
    TForm2 *f = Form2;
    Form5->Show();
    f->CheckBox2->click(); // the user unticks "ventilated"
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(f->Caption(), "closed");
    EXPECT_EQ(f->Height(), 280);
    EXPECT_EQ(f->Label10->Caption(), "fc  =  51 Hz");
    EXPECT_EQ(f->Label25->Caption(), "f -3db = 52 Hz");
    EXPECT_EQ(f->Label18->Caption(), "f -3db = 52 Hz");
    EXPECT_FALSE(f->Label10->isHidden());
    EXPECT_FALSE(f->Label25->isHidden());
    EXPECT_TRUE(f->Label5->isHidden());
    EXPECT_TRUE(f->Button2->isDefault());
    EXPECT_FALSE(f->Button3->isDefault());
    EXPECT_FALSE(Form5->isVisible());

    f->CheckBox2->click();
    EXPECT_EQ(f->Caption(), "ventilated");
    EXPECT_EQ(f->Height(), 320);
    EXPECT_EQ(f->Label5->Caption(), "QL =   7 ");
    EXPECT_EQ(f->Label18->Caption(), "f -3db = 43 Hz");
    EXPECT_EQ(f->Label17->Caption(), "-1.14 db");
    EXPECT_TRUE(f->Button3->isDefault());
    EXPECT_FALSE(f->Button2->isDefault());
    EXPECT_TRUE(f->Label10->isHidden());
    EXPECT_FALSE(f->Label5->isHidden());
}

TEST_F(BoxTest, TuningBarOfTheClosedBoxMakesAVentedCurveWithoutLeakage)
{
    TForm2 *f = Form2;
    f->CheckBox2->click();
    EXPECT_EQ(f->Label17->Caption(), "-3.30 db");
    // Out of view, but the keyboard still reaches it.
    EXPECT_TRUE(f->ScrollBar1->isEnabled());
    DragThumb(f->ScrollBar1, 40);
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(f->Label14->Caption(), "Tuningfrequenz fb =  40 Hz");
    // Tuned to 40 Hz with QL 1 000 000; the volume's QL 7 would give 0.06 dB.
    EXPECT_EQ(f->Label17->Caption(), "1.91 db");
    EXPECT_EQ(f->Caption(), "closed");
    EXPECT_TRUE(f->Label5->isHidden());

    // Back to vented: the leakage follows the volume again.
    f->CheckBox2->click();
    EXPECT_EQ(f->Label17->Caption(), "0.06 db");
    EXPECT_EQ(f->Label5->Caption(), "QL =   7 ");
}

TEST_F(BoxTest, LeakageBandsIncludingTheBoundaryVolumes)
{
    const std::pair<const char *, const char *> cases[] = {
        {"0", "QL =  15 "},   {"9.9", "QL =  15 "},  {"10", "QL =  10 "}, {"29.9", "QL =  10 "},
        {"30", "QL =   7 "},  {"99.9", "QL =   7 "}, {"100", "QL =   5 "}, {"400", "QL =   5 "}};
    for (const auto &[volume, line] : cases) {
        Form2->Edit5->SetText(QString::fromLatin1(volume));
        Form2->Button2->Click();
        EXPECT_EQ(Form2->Label5->Caption(), line) << volume;
    }
}

TEST_F(BoxTest, ZeroFieldsAreComputedAsOneNanoAndReadSo)
{
    type("0", "0.26", "0", "310");
    Form2->Button2->Click();
    EXPECT_EQ(Form2->Edit5->Text(), "1E-9");
    EXPECT_EQ(Form2->Edit8->Text(), "1E-9");
    EXPECT_EQ(Form2->Edit7->Text(), "0.26");
}

TEST_F(BoxTest, BadInputStopsTheHandlerAndLeavesResultsAndOtherWindows)
{
    const QString qtcBefore = Form2->Label3->Caption();
    const QString chpVolume = Form11->Edit5->Text();
    struct Case {
        const char *vb, *qts, *fs, *vas, *error;
    };
    const Case cases[] = {
        {"55", "0.3", "1x", "310", "'1x' is not a valid floating point value"},
        {"55", "0.707", "19", "310", "Floating point division by zero"},
        {"-100", "0.26", "19", "310", "Invalid floating point operation"},
    };
    for (const Case &c : cases) {
        type(c.vb, c.qts, c.fs, c.vas);
        press(Form2->Button2);
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromLatin1(c.error)}) << c.qts;
        EXPECT_EQ(Form2->Label3->Caption(), qtcBefore);
        EXPECT_EQ(Form2->Edit5->Text(), QString::fromLatin1(c.vb)); // not rewritten
        EXPECT_EQ(Form11->Edit5->Text(), chpVolume);
        // "Graph  erease" cleared the diagram before the faulting step; no curve followed.
        EXPECT_EQ(countColour(diagram(), clRed), 0);
    }
}

TEST_F(BoxTest, MinusThreeDbLinesKeepTheirTextWhenNoPointFallsInTheBand)
{
    // Fs 5 Hz: the curve steps from -3.73 dB at 21 Hz to -2.14 dB at 22 Hz.
    type("49", "0.26", "5", "310");
    Form2->Button2->Click();
    EXPECT_EQ(Form2->Label18->Caption(), "f -3db = 43 Hz");
    EXPECT_EQ(Form2->Label10->Caption(), "fc  =  14 Hz"); // the calculation did run
}

TEST_F(BoxTest, AboveTheIdealQtsTheIdealVolumeIsNegative)
{
    type("49", "0.8", "19", "310");
    Form2->Button2->Click();
    EXPECT_TRUE(Form2->Label28->Caption().startsWith("Vb/ideal = -"));
}

TEST_F(BoxTest, MarkerScrollBarMovesTheTick)
{
    Form2->ScrollBar2->SetPosition(100);
    EXPECT_EQ(Form2->Label11->Caption(), "100 Hz");
    const QImage image = diagram();
    const int x = FrequencyToColumn(100);
    // Both strokes whole, although the next point's cross touched one of them.
    int white = 0, whiteLeft = 0;
    for (int y = 0; y < image.height(); ++y) {
        white += (image.pixel(x, y) | 0xff000000u) == clWhite;
        whiteLeft += (image.pixel(x - 1, y) | 0xff000000u) == clWhite;
    }
    EXPECT_EQ(white, 10);
    EXPECT_EQ(whiteLeft, 10);
    EXPECT_EQ(countColour(image, clWhite), 20);
    // The level read-out belongs to the tick's row.
    const Ext level = StrToFloat(Form2->Label17->Caption().chopped(3));
    const int row = LevelToRow(level);
    EXPECT_EQ(image.pixel(x, row - 5) | 0xff000000u, clWhite);
    EXPECT_EQ(image.pixel(x, row + 4) | 0xff000000u, clWhite);
    // The result lines stay as "calculate" left them.
    EXPECT_EQ(Form2->Label3->Caption(), "Qtc = 0.704");
}

TEST_F(BoxTest, MarkerBelowTheDiagramShowsTheLevelWithoutATick)
{
    Form2->ScrollBar2->SetPosition(5);
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form2->Label11->Caption(), "5 Hz");
    EXPECT_TRUE(Form2->Label17->Caption().endsWith(" db"));
    EXPECT_EQ(countColour(diagram(), clWhite), 0);
}

TEST_F(BoxTest, TuningScrollBarRedrawsButKeepsResultLines)
{
    const QString fields = Form2->Edit5->Text() + Form2->Edit7->Text();
    const QImage before = diagram();
    Form2->ScrollBar1->SetPosition(40);
    EXPECT_EQ(Form2->Label14->Caption(), "Tuningfrequenz fb =  40 Hz");
    EXPECT_NE(diagram(), before);
    EXPECT_EQ(Form2->Label3->Caption(), "Qtc = 0.704");
    EXPECT_EQ(Form2->Label5->Caption(), "QL =   7 ");
    EXPECT_EQ(Form2->Edit5->Text() + Form2->Edit7->Text(), fields);
}

TEST_F(BoxTest, CurvesAccumulateWhileGraphEreaseIsUnchecked)
{
    const QImage first = diagram();
    Form2->CheckBox1->click(); // unticking presses "calculate": same curve again
    EXPECT_FALSE(Form2->CheckBox1->Checked());
    Form2->Edit5->SetText(QStringLiteral("20"));
    Form2->Button2->Click();
    const QImage both = diagram();
    int lost = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if ((first.pixel(x, y) | 0xff000000u) == clRed)
                lost += (both.pixel(x, y) | 0xff000000u) != clRed && (both.pixel(x, y) | 0xff000000u) != clWhite;
    EXPECT_EQ(lost, 0);
    EXPECT_GT(countColour(both, clRed), countColour(first, clRed));

    // Ticking it again presses "calculate" on a cleared diagram.
    Form2->CheckBox1->click();
    const QImage single = diagram();
    EXPECT_LT(countColour(single, clRed), countColour(both, clRed));
}

TEST_F(BoxTest, CalculateHandsTheFieldsToTheHighpassWindow)
{
    highpassWindowAtItsStartValues();
    type("40", "0.26", "19", "310");
    Form2->Button2->Click();
    EXPECT_EQ(Form11->Edit1->Text(), "0.26");
    EXPECT_EQ(Form11->Edit4->Text(), "310");
    EXPECT_EQ(Form11->Edit2->Text(), "19");
    EXPECT_EQ(Form11->Edit5->Text(), "40");
    EXPECT_FALSE(Form11->isVisible());
    // A new volume makes the window recalculate with it.
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.808 ");
    EXPECT_EQ(Form11->Label6->Caption(), "  656 uF");

    // The same volume again: the driver texts arrive, nothing is recalculated.
    Form2->Edit7->SetText(QStringLiteral("0.3"));
    Form2->Button2->Click();
    EXPECT_EQ(Form11->Edit1->Text(), "0.3");
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.808 ");

    // "CHP / VHP" shows it and always recalculates.
    Form2->GHP1->trigger();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(Form11->isVisible());
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.932 ");
}

TEST_F(BoxTest, DriverAndVolumeHandedOverTogetherEnterOneCalculation)
{
    highpassWindowAtItsStartValues();
    // The volume arrives last, so the calculation it starts sees the new
    // driver: Qts 0.315 with the 5 %, VAS 200 l, Fs 25 Hz in 30 l.
    type("30", "0.3", "25", "200");
    Form2->Button2->Click();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.872 ");
    EXPECT_EQ(Form11->Label6->Caption(), "  576 uF");
    EXPECT_EQ(Form11->Label10->Caption(), "f-3 (for GHP)     =     56 Hz");
}

TEST_F(BoxTest, AnErrorInTheHighpassWindowReachesTheBoxWindowsPress)
{
    Form11->Edit9->SetText(QStringLiteral("x"));
    const QString chpLine = Form11->Label9->Caption();
    type("44", "0.3", "19", "310");
    press(Form2->Button2);
    EXPECT_EQ(TakeErrors(), QStringList{"'x' is not a valid floating point value"});
    // The box window had written its own results before the hand-over.
    EXPECT_EQ(Form2->Label3->Caption(), "Qtc = 0.851");
    EXPECT_EQ(Form11->Edit5->Text(), "44");
    EXPECT_EQ(Form11->Label9->Caption(), chpLine);
    Form11->Edit9->SetText(QStringLiteral("1.1"));
}

TEST_F(BoxTest, CalcCanalRecalculatesThenHandsTuningAndVolumeToThePortWindow)
{
    Form5->UpDown1->Click(TUDBtnType::btNext); // Ar 31, kept by the hand-over
    const QString ar = Form5->Edit3->Text();
    Form2->ScrollBar1->SetPosition(35);
    Form2->Edit5->SetText(QStringLiteral("60")); // typed, not yet calculated
    press(Form2->Button3);
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(Form5->Edit1->Text(), "60");
    EXPECT_EQ(Form5->Edit2->Text(), "35");
    EXPECT_EQ(Form5->Edit3->Text(), ar);
    EXPECT_EQ(Form2->Label3->Caption(), "Qtc = 0.646");
    EXPECT_EQ(Form11->Edit5->Text(), "60");
    // Lr for Ar 31 cm², 60 l, 35 Hz.
    EXPECT_EQ(Form5->Label4->Caption(), "Canallength              Lr        =   7.7 cm");
    Form5->UpDown1->Click(TUDBtnType::btPrev);
}

TEST_F(BoxTest, CloseAlsoClosesThePortWindowAndTheHelpPage)
{
    Form2->Show();
    Form5->Show();
    Form38->Show();
    Form2->schliessen1->trigger();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(Form38->isVisible());
}

} // namespace
