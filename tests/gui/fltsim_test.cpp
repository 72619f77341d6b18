// The filter simulation: the sweep's numbers, the diagram's pixels, the
// component fields and their zero rule, the window's buttons and bad input.
#include "harness.h"

#include "crossovers/fltsim_calc.h"
#include "crossovers/fltsim.h"
#include "crossovers/passvhlp.h"
#include "crossovers/rlc.h"
#include "platform/image.h"
#include "platform/sysutils.h"
#include "printed.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One cross as the plot target received it: its column, its row and its colour.
struct Cross {
    int x;
    int y;
    TColor color;
};

// Stands in for the diagram: each Cross call is appended in call order and each MarkerHit keeps
// the hit's frequency, so the tests can count the sweep's drawing steps and check their order and
// colours.
class Recorder : public FilterPlotTarget {
public:
    void Cross(int x, int y, TColor color) override { crosses.push_back({x, y, color}); }
    void MarkerHit(Ext f) override { hits.push_back(f.value()); }
    std::vector<::Cross> crosses;
    std::vector<long double> hits;
};

// Components 2 and 4 get 0.001 ohm and the other three 1000000 ohm, each with L 0.000001 and C
// 1000000, in the order R, L, C that the other networks here also use.
FilterNetwork ResetNetwork()
{
    FilterNetwork n;
    for (int k = 0; k < 5; ++k)
        n[k] = {k == 2 || k == 4 ? 0.001L : 1000000.0L, 0.000001L, 1000000.0L};
    return n;
}

// The second-order low-pass for 1 kHz into 6 ohm, as the fields' zero rule
// reads it.
FilterNetwork LowPass12()
{
    // Component 4 sits in fields 1 to 3 and component 0 in fields 13 to 15, so the components are
    // filled here in the order their fields appear on the form.
    FilterNetwork n;
    n[4] = {0.001L, 1.35L, 1000000};
    n[3] = {0.001L, 0.001L, 18.76L};
    n[2] = {0.001L, 0.001L, 1000000};
    n[1] = {1000000, 0.001L, 1000000};
    n[0] = {6.0L, 0.001L, 1000000};
    return n;
}

// The fields' texts from Edit1 to Edit15.
void WriteFields(const QStringList &texts)
{
    // The fields are written from Edit15 down to Edit1. texts needs at least 15 entries, and entry
    // n - 1 goes to field n.
    for (int n = 15; n >= 1; --n)
        Form30->NumberedField(n)->SetText(texts[n - 1]);
}

// These are the texts that Calculate turns into LowPass12. Each "0" becomes 0.001 in an R or L
// field and 1000000 in a C field.
const QStringList kLowPass12 = {"0", "1.35", "0", "0", "0", "18.76", "0", "0", "1000000",
                                "1000000", "0", "1000000", "6.0", "0", "1000000"};

// Each test starts from the window's reset state: '.' as the separator, CheckBox2 unticked and the
// marker bar at 13. The marker bar is set before the reset because the reset keeps the marker
// level.
class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Form30->CheckBox2->SetChecked(false);
        Form30->ScrollBar1->SetPosition(13);
        Form30->Button2->Click();
        // Errors left by earlier tests or by the reset are dropped, so that each test's TakeErrors
        // sees only its own.
        TakeErrors();
    }
    // The pixel checks read the diagram's canvas directly.
    TCanvas *canvas() { return Form30->Image2->Canvas(); }
};

} // namespace

// In NF mode the sweep steps run from -7 (18 Hz) to 484 (27 kHz), which is 484 - (-7) + 1 = 492
// steps. In HF mode they run from 457 to 948. FilterColumn maps the NF steps onto x 2 to 554 and
// the HF steps onto x 1 to 553.
TEST(FilterEngine, SweepBoundsAndColumns)
{
    EXPECT_EQ(FilterSweepIndex(18), -7);
    EXPECT_EQ(FilterSweepIndex(27000), 484);
    EXPECT_EQ(FilterSweepIndex(18000), 457);
    EXPECT_EQ(FilterSweepIndex(27000000), 948);
    EXPECT_EQ(FilterColumn(-7, false), 2);
    EXPECT_EQ(FilterColumn(484, false), 554); // 554.5 rounds to even
    EXPECT_EQ(FilterColumn(457, true), 1);
    EXPECT_EQ(FilterColumn(948, true), 553);

    // A step's own frequency only lies close to the bound that selected it. For example, step -7
    // is about 18.15 Hz, not 18 Hz.
    const FilterNetwork n = ResetNetwork();
    EXPECT_NEAR(static_cast<double>(EvaluateFilter(n, -7).f.value()), 18.15, 0.01);
    EXPECT_NEAR(static_cast<double>(EvaluateFilter(n, 484).f.value()), 16613, 1);
    EXPECT_NEAR(static_cast<double>(EvaluateFilter(n, 457).f.value()), 11418, 1);
    EXPECT_NEAR(static_cast<double>(EvaluateFilter(n, 948).f.value()), 10.45e6, 0.01e6);
}

TEST(FilterEngine, ResetNetworkLiesOnTheZeroLines)
{
    Recorder r;
    SweepFilter(ResetNetwork(), 18, 27000, false, -3, r);
    // Each of the 492 steps draws two crosses. There is no impedance cross and no red anywhere,
    // because the marker at -3 dB is never reached.
    ASSERT_EQ(r.crosses.size(), 2u * 492u); // phase and level, no impedance
    for (const Cross &c : r.crosses) {
        EXPECT_NE(c.color, clRed);
        // Yellow level crosses lie on row 50, the 0 dB line, and the phase crosses lie on row 110.
        EXPECT_EQ(c.y, c.color == clYellow ? 50 : 110);
    }
    EXPECT_EQ(r.crosses.front().x, 2);
    EXPECT_EQ(r.crosses.back().x, 554);
    EXPECT_TRUE(r.hits.empty());
    // At step 200 the input impedance is about 333333 ohm and the level is 0 dB.
    const FilterPoint p = EvaluateFilter(ResetNetwork(), 200);
    EXPECT_NEAR(static_cast<double>(p.zin.value()), 333333, 1);
    EXPECT_NEAR(static_cast<double>(p.levelDb.value()), 0, 1e-3);
}

TEST(FilterEngine, SecondOrderLowPassHitsTheMarkerTwice)
{
    Recorder r;
    SweepFilter(LowPass12(), 18, 27000, false, -3, r);
    // The level passes -3 dB near 990.8 Hz and again near 1004.7 Hz. The caption later names the
    // second hit, Round(1004.7) = 1005.
    ASSERT_EQ(r.hits.size(), 2u);
    EXPECT_NEAR(static_cast<double>(r.hits[0]), 990.8, 0.1);
    EXPECT_NEAR(static_cast<double>(r.hits[1]), 1004.7, 0.1);
    EXPECT_EQ(Round(r.hits[1]), 1005);
    // Each hit draws the level cross again, in red, right after the yellow one.
    int redAfterYellow = 0;
    // Impedance crosses are red as well, so a marker cross is recognised only when it is red and
    // sits at exactly the same point as the yellow cross drawn just before it.
    for (std::size_t k = 1; k < r.crosses.size(); ++k)
        if (r.crosses[k].color == clRed && r.crosses[k - 1].color == clYellow &&
            r.crosses[k].y == r.crosses[k - 1].y && r.crosses[k].x == r.crosses[k - 1].x)
            ++redAfterYellow;
    EXPECT_EQ(redAfterYellow, 2);
    // Within a step: phase, impedance, level.
    EXPECT_EQ(r.crosses[0].color, clLime);
    EXPECT_EQ(r.crosses[1].color, clRed);
    EXPECT_EQ(r.crosses[2].color, clYellow);
}

TEST(FilterEngine, MarkerLevelsAtTheEdgesOfTheLevelScale)
{
    // The reset network sits at 0 dB: only a marker of 0 dB finds it.
    for (int level : {10, -40, -3}) {
        // At 10, -40 and -3 dB the flat 0 dB curve is never reached, so there is no hit.
        Recorder r;
        SweepFilter(ResetNetwork(), 18, 27000, false, level, r);
        EXPECT_TRUE(r.hits.empty()) << level;
    }
    // At 0 dB the marker is hit at every one of the 492 steps.
    Recorder r;
    SweepFilter(ResetNetwork(), 18, 27000, false, 0, r);
    EXPECT_EQ(r.hits.size(), 492u);
}

TEST(FilterEngine, FourthOrderPhaseLeavesTheDiagramBelowMinus42)
{
    FilterNetwork n = LowPass12();
    // Larger parts in components 4, 3 and 2, plus a new capacitor in component 1, make the phase
    // fall further than the second-order network does.
    n[4].L = 1.80L;
    n[3].C = 42.2L;
    n[2].L = 0.90L;
    n[1] = {0.001L, 0.001L, 9.4L};
    Recorder r;
    SweepFilter(n, 18, 27000, false, -3, r);
    int lime = 0;
    for (const Cross &c : r.crosses)
        if (c.color == clLime) {
            ++lime;
            // Round(110 + 33 * 4.2) + 1 = Round(248.6) + 1 = 250, so every phase cross drawn stays
            // at row 249 or above.
            EXPECT_LT(c.y, Round(110 + 33 * 4.2L) + 1);
        }
    // More than 100 phase crosses but fewer than 492 means that some steps draw no phase cross. By
    // step 484 the phase is below -4.2.
    EXPECT_GT(lime, 100);
    EXPECT_LT(lime, 492);
    EXPECT_LT(EvaluateFilter(n, 484).phase, Ext(-4.2L));
}

TEST_F(SimulationTest, ResetTextsLockedFieldsAndDiagram)
{
    // R fields show "0", L fields "0.000" and C fields "1000000", each right-aligned in ten
    // characters. Components 4 and 2 show R 0 and the others R 1000000, which matches
    // ResetNetwork's resistances.
    const QString r0 = QStringLiteral("         0");
    const QString l0 = QStringLiteral("     0.000");
    const QString big = QStringLiteral("   1000000");
    const QStringList expected = {r0, l0, big, big, l0, big, r0, l0, big, big, l0, big, big, l0, big};
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(Form30->NumberedField(n)->Text(), expected[n - 1]) << n;
        // After a reset every field is greyed and disabled until a picture button unlocks its
        // component.
        EXPECT_EQ(Form30->NumberedField(n)->Color(), clBtnFace) << n;
        EXPECT_FALSE(Form30->NumberedField(n)->isEnabled()) << n;
    }
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f -3db =            "));
    // The mode button shows "HF" while NF mode is active. Label38 is the HF frequency scale, so it
    // stays hidden in NF mode.
    EXPECT_EQ(Form30->Button8->Caption(), QStringLiteral("HF"));
    EXPECT_TRUE(Form30->Label38->isHidden());
    EXPECT_TRUE(Form30->ScrollBar1->isHidden());

    TCanvas *c = canvas();
    // The corner is black and the plot area navy. Green grid lines stand at the columns of the
    // marked frequencies, and row 20 is a horizontal grid line.
    EXPECT_EQ(c->Pixel(0, 0), clBlack);
    EXPECT_EQ(c->Pixel(5, 5), clNavy);
    EXPECT_EQ(c->Pixel(10, 5), clGreen);   // 20 Hz
    EXPECT_EQ(c->Pixel(141, 5), clGreen);  // 100 Hz
    EXPECT_EQ(c->Pixel(326, 5), clGreen);  // 1 kHz
    EXPECT_EQ(c->Pixel(511, 5), clGreen);  // 10 kHz
    EXPECT_EQ(c->Pixel(5, 20), clGreen);
    EXPECT_EQ(c->Pixel(1, 249), clNavy);   // lines stop short of their end point
    // Level on the 0 dB line, phase on the 0 degree line, no impedance.
    for (int x = 1; x < 555; ++x)
        EXPECT_EQ(c->Pixel(x, 50), clYellow) << x;
    // Level crosses reach one row above and below the 0 dB line.
    EXPECT_EQ(c->Pixel(2, 49), clYellow);
    EXPECT_EQ(c->Pixel(554, 111), clLime);
    EXPECT_EQ(c->Pixel(300, 51), clYellow);
    // Finding no red pixel anywhere shows that the reset draws neither impedance nor a marker hit.
    for (int y = 0; y < 253; ++y)
        for (int x = 0; x < 555; ++x)
            ASSERT_NE(c->Pixel(x, y), clRed) << x << "," << y;
}

TEST_F(SimulationTest, CalculateReadsTheResetTextsByTheZeroRule)
{
    // Calculate reads the texts through the zero rule. "0" in the R field gives 0.001, and
    // "1000000" is taken as it stands.
    Form30->Button1->Click();
    const FilterNetwork &v = Form30->ComponentValues();
    EXPECT_EQ(v[4].R, Ext(0.001L));
    EXPECT_EQ(v[4].L, Ext(0.001L)); // 0.000 is read as zero, not as 0.000001
    EXPECT_EQ(v[4].C, Ext(1000000));
    EXPECT_EQ(v[3].R, Ext(1000000));
}

TEST_F(SimulationTest, ZeroRuleByFieldKind)
{
    // Every text that parses to zero gives 0.001 for R and L and 1000000 for C, whatever its
    // blanks, decimals or sign. Any other value is taken as it parses, exponent form included.
    struct Case {
        QString text;
        long double r, l, c;
    } cases[] = {
        {"0", 0.001L, 0.001L, 1000000},
        {"      0.00", 0.001L, 0.001L, 1000000},
        {"0.000", 0.001L, 0.001L, 1000000},
        {" -0 ", 0.001L, 0.001L, 1000000},
        {"1000000", 1000000, 1000000, 1000000},
        {"2.5e1", 25, 25, 25},
    };
    for (const Case &k : cases) {
        // Edit7 to Edit9 hold component 2's R, L and C.
        Form30->Edit7->SetText(k.text);
        Form30->Edit8->SetText(k.text);
        Form30->Edit9->SetText(k.text);
        Form30->Button1->Click();
        const FilterComponent &c = Form30->ComponentValues()[2];
        EXPECT_EQ(c.R, Ext(k.r)) << k.text.toStdString();
        EXPECT_EQ(c.L, Ext(k.l)) << k.text.toStdString();
        EXPECT_EQ(c.C, Ext(k.c)) << k.text.toStdString();
    }
}

TEST_F(SimulationTest, SecondOrderLowPassNames1005Hz)
{
    WriteFields(kLowPass12);
    Form30->Button1->Click();
    // The caption names the second hit rounded to whole hertz, and the marker level -3 from SetUp.
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f-3db = 1005 Hz "));
    // The second hit's cross is red over the level curve; impedance is drawn.
    // 990.8 Hz is step 281 (x 326), 1004.7 Hz step 282 (x 327), both at -3 dB.
    EXPECT_EQ(canvas()->Pixel(326, 65), clRed);
    EXPECT_EQ(canvas()->Pixel(327, 65), clRed);
    // One column left of and one row above the first hit, the level curve is still yellow.
    EXPECT_EQ(canvas()->Pixel(325, 64), clYellow);
    // Impedance is drawn from row 250 upward at 10 rows per ohm, so 6 ohm lands on row 190.
    EXPECT_EQ(canvas()->Pixel(10, Round(250 - 10 * 6.0L)), clRed); // 6 ohm at low frequencies
}

TEST_F(SimulationTest, BadFieldStopsCalculateAfterStoringTheFieldsBeforeIt)
{
    WriteFields(kLowPass12);
    Form30->Button1->Click();
    const QImage before = Form30->Image2->Bitmap().copy();
    // Edit4 to Edit6 are component 3's R, L and C.
    Form30->Edit4->SetText("3.3");
    Form30->Edit5->SetText("abc");
    Form30->Edit6->SetText("47");
    RunFromEventLoop([] { Form30->Button1->Click(); });
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'abc' is not a valid floating point value")});
    const FilterNetwork &v = Form30->ComponentValues();
    // The fields are stored in order. Edit4 is kept, Edit5 stops the read, and Edit6's 47 never
    // reaches the network.
    EXPECT_EQ(v[3].R, Ext(3.3L));    // stored before the bad field
    EXPECT_EQ(v[3].C, Ext(18.76L));  // kept from the last calculate
    // The failed calculate draws nothing.
    EXPECT_EQ(Form30->Image2->Bitmap(), before);

    // An empty field is rejected too, with the empty text quoted in the message.
    Form30->Edit5->SetText("");
    RunFromEventLoop([] { Form30->Button1->Click(); });
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'' is not a valid floating point value")});
}

TEST_F(SimulationTest, BadFieldEndsTheSendersHandlerBeforeItsMarks)
{
    Form30->Edit13->SetText("6,0"); // not a number with '.' as separator
    // Form29's Button1 writes into this window's fields and then reads Edit13. "6,0" does not
    // parse while '.' is the separator.
    RunFromEventLoop([] { Form29->Button1->Click(); });
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'6,0' is not a valid floating point value")});
    EXPECT_EQ(Form30->Edit10->Text(), QStringLiteral("6.00")); // written before the press
    // Because the read fails first, fields 10 to 12 keep their locked grey and stay disabled.
    for (int n : {10, 11, 12}) {
        EXPECT_EQ(Form30->NumberedField(n)->Color(), clBtnFace);
        EXPECT_FALSE(Form30->NumberedField(n)->isEnabled());
    }
}

TEST_F(SimulationTest, FloatingPointFaultKeepsWhatWasDrawnAndTheProgramGoesOn)
{
    // Re 6 across -6: the parallel sum has no real part.
    QStringList texts = kLowPass12;
    // Fields 10 to 12 give component 1 R -6 with L 0.001 and C 1000000, and field 15 gives
    // component 0 C 1000000.
    texts[9] = "-6";
    texts[10] = "0";
    texts[11] = "0";
    texts[14] = "0";
    WriteFields(texts);
    // With CheckBox1 unticked the old picture is not cleared, so an unchanged bitmap shows that
    // nothing was drawn before the fault.
    Form30->CheckBox1->SetChecked(false);
    const QImage before = Form30->Image2->Bitmap().copy();
    RunFromEventLoop([] { Form30->Button1->Click(); });
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Floating point division by zero")});
    EXPECT_EQ(Form30->Image2->Bitmap(), before);
    // R -6 was stored before the fault stopped the calculation.
    EXPECT_EQ(Form30->ComponentValues()[1].R, Ext(-6));

    RunFromEventLoop([] { Form30->CheckBox1->SetChecked(true); }); // the grid, then the fault
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Floating point division by zero")});
    // Ticking the box redraws the grid, whose 0 dB line is yellow at x 2. The fault comes before
    // the first level cross, which would have covered row 49 at x 2.
    EXPECT_EQ(canvas()->Pixel(2, 50), clYellow);
    EXPECT_EQ(canvas()->Pixel(2, 49), clNavy);

    // Valid fields calculate normally after the fault.
    WriteFields(kLowPass12);
    Form30->Button1->Click();
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f-3db = 1005 Hz "));
}

TEST_F(SimulationTest, GraphEreaseOffKeepsEarlierCurves)
{
    WriteFields(kLowPass12);
    Form30->Button1->Click();
    const int step = 300; // about 1.3 kHz, some dB down
    const int x = FilterColumn(step, false);
    // The level scale is 5 rows per dB down from row 50. Requiring a row below 60 keeps the
    // low-pass curve more than 10 rows away from the 0 dB line.
    const int lowPassY = static_cast<int>(Round(50 - 5 * EvaluateFilter(LowPass12(), step).levelDb));
    ASSERT_GT(lowPassY, 60);
    Form30->CheckBox1->SetChecked(false); // plots again, over the old picture
    Form30->Button2->Click(); // reset ticks the box again and clears
    EXPECT_TRUE(Form30->CheckBox1->Checked());
    // Reset cleared the picture, so the low-pass curve's pixel is gone.
    EXPECT_NE(canvas()->Pixel(x, lowPassY), clYellow);

    WriteFields(kLowPass12);
    Form30->Button1->Click();
    Form30->CheckBox1->SetChecked(false);
    // These texts make a flat network whose level lies on the 0 dB line, so both curves must
    // appear in column x.
    WriteFields({"0", "0", "0", "1000000", "0", "1000000", "0", "0", "1000000", "1000000", "0",
                 "1000000", "6.0", "0", "1000000"});
    Form30->Button1->Click();
    EXPECT_EQ(canvas()->Pixel(x, lowPassY), clYellow); // the old curve
    EXPECT_EQ(canvas()->Pixel(x, 50), clYellow);       // the new one
}

TEST_F(SimulationTest, PictureButtonsUnlockTheirComponentOnly)
{
    Form30->Button5->Click(); // component2
    // Button5 unlocks only fields 7 to 9, which belong to component 2.
    EXPECT_TRUE(OnlySimulationFieldsMarked({7, 8, 9}));
    Form30->Button7->Click(); // component0
    EXPECT_TRUE(Form30->Edit13->isEnabled());
    EXPECT_TRUE(Form30->Edit15->isEnabled());
    Form30->Button3->Click(); // component4
    EXPECT_TRUE(Form30->Edit1->isEnabled());
    // Button3 unlocks component 4's fields only. Edit4 is component 3's and stays locked.
    EXPECT_FALSE(Form30->Edit4->isEnabled());
}

TEST_F(SimulationTest, TypingInEdit1ColoursEveryFieldButEnablesNone)
{
    // Typing turns all 15 fields aqua, yet every one of them stays disabled.
    Form30->Edit1->SetText("1");
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(Form30->NumberedField(n)->Color(), clAqua) << n;
        EXPECT_FALSE(Form30->NumberedField(n)->isEnabled()) << n;
    }
}

TEST_F(SimulationTest, ModeButtonSwitchesRangeCaptionAndScale)
{
    Form30->Button8->Click();
    EXPECT_TRUE(Form30->HfMode());
    EXPECT_EQ(Form30->Button8->Caption(), QStringLiteral("NF"));
    EXPECT_FALSE(Form30->Label38->isHidden());
    // HF: the level crosses run from x 1 to 553 on the 0 dB line.
    EXPECT_EQ(canvas()->Pixel(1, 49), clYellow);
    EXPECT_EQ(canvas()->Pixel(553, 49), clYellow);
    EXPECT_EQ(canvas()->Pixel(554, 49), clNavy); // the sweep ends at x 553
    EXPECT_EQ(canvas()->Pixel(553, 51), clYellow);
    Form30->Button8->Click();
    EXPECT_FALSE(Form30->HfMode());
    EXPECT_EQ(Form30->Button8->Caption(), QStringLiteral("HF"));
    EXPECT_TRUE(Form30->Label38->isHidden());
    // Reset returns to the NF mode as well.
    Form30->Button8->Click();
    Form30->Button2->Click();
    EXPECT_FALSE(Form30->HfMode());
}

TEST_F(SimulationTest, MarkerScrollBarMovesTheMarkerAndResetKeepsIt)
{
    // Clicking the NF scale caption is what shows the marker bar.
    RunFromEventLoop([] { Form30->Label16->OnClick(); });
    EXPECT_FALSE(Form30->ScrollBar1->isHidden());
    WriteFields(kLowPass12);
    Form30->ScrollBar1->SetPosition(15);
    // No large step is designed for the marker bar: a page moves it by one dB.
    PageDown(Form30->ScrollBar1);
    EXPECT_EQ(Form30->ScrollBar1->Position(), 16);
    EXPECT_EQ(Form30->MarkerLevel(), -6);
    Form30->Button1->Click();
    EXPECT_TRUE(Form30->Label40->Caption().startsWith(QStringLiteral(" f-6db = ")));
    Form30->Button2->Click();
    // Reset hides the bar and restores the fixed caption, but the marker level stays at -6. The
    // next calculate therefore names -6 dB again.
    EXPECT_TRUE(Form30->ScrollBar1->isHidden());
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f -3db =            "));
    EXPECT_EQ(Form30->MarkerLevel(), -6);
    WriteFields(kLowPass12);
    Form30->Button1->Click();
    EXPECT_TRUE(Form30->Label40->Caption().startsWith(QStringLiteral(" f-6db = ")));
}

TEST_F(SimulationTest, MoreMenuShowsHelpPrintsAndCloses)
{
    auto *more = Form30->findChild<QMenu *>(QStringLiteral("mehr1"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->title(), QStringLiteral("more ..."));
    QStringList entries;
    // Each entry is listed as objectName=text, so both the handle the code uses and the shown text
    // are checked.
    for (const QAction *entry : more->actions())
        entries << entry->objectName() + "=" + entry->text();
    EXPECT_EQ(entries, (QStringList{"Hilfe1=Help", "drucken1=print", "schliessen1=close"}));

    Form36->Hide();
    Form30->Hilfe1->trigger();
    EXPECT_TRUE(Form36->isVisible());
    Form36->Hide();

    Form30->Show();
    // Printing needs the window to be shown.
    EXPECT_TRUE(PrintsAPicture([] { Form30->drucken1->trigger(); }));

    // Closing only hides: the fields and the picture stay for the next show.
    WriteFields(kLowPass12);
    Form30->Button1->Click();
    const QImage before = Form30->Image2->Bitmap().copy();
    Form30->schliessen1->trigger();
    // Closing leaves the fields and the bitmap untouched, so showing the window again brings back
    // the last calculation.
    EXPECT_FALSE(Form30->isVisible());
    EXPECT_EQ(Form30->Edit2->Text(), QStringLiteral("1.35"));
    EXPECT_EQ(Form30->Image2->Bitmap(), before);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(SimulationTest, DrawOnlineTicksGraphErease)
{
    Form30->CheckBox1->SetChecked(false);
    // Ticking CheckBox2 ticks CheckBox1 as well, and unticking CheckBox2 leaves CheckBox1 ticked.
    Form30->CheckBox2->SetChecked(true);
    EXPECT_TRUE(Form30->CheckBox1->Checked());
    Form30->CheckBox2->SetChecked(false);
    EXPECT_TRUE(Form30->CheckBox1->Checked());
}

TEST_F(SimulationTest, TinyResistanceWithACoilOverflowsInEveryBranch)
{
    // R 1e-4931 ohm with 1000 mH: the reactance over the resistance overflows.
    for (int component = 4; component >= 0; --component) {
        WriteFields(kLowPass12);
        // Each branch in turn gets R 1e-4931 and L 1000, with C "0" read as 1000000. The expected
        // single overflow message shows that no branch escapes the fault.
        Form30->WriteComponent(component, QStringLiteral("1e-4931"), QStringLiteral("1000"), QStringLiteral("0"));
        RunFromEventLoop([] { Form30->Button1->Click(); });
        EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Floating point overflow")}) << "component" << component;
    }
}

// The frequency captions under the diagram: each word's ink is centred on
// the grid column of its frequency, in both ranges.
TEST(SimulationCaptions, ScaleWordsStandUnderTheirFrequencies)
{
    const struct {
        const char *label;
        std::vector<int> columns; // diagram columns of the words
    } captions[] = {
        {"Label16", {10, 141, 326, 511, 570}}, // 20, 100, 1k, 10k and 20k Hz
        {"Label38", {46, 177, 363, 550, 606}}, // 20 kHz, 100 kHz, 1 MHz, 10 MHz and 20 MHz
    };
    QWidget *diagram = Form30->Image2;
    for (const auto &caption : captions) {
        QWidget *label = Control<QWidget>(Form30, caption.label);
        ASSERT_NE(label, nullptr);
        const QImage image = label->grab().toImage();
        // Columns holding text ink, grouped into words by the blanks between.
        std::vector<std::pair<int, int>> words;
        // A column counts as ink if any of its pixels has a grey value below 100. A gap of more
        // than 8 columns starts a new word, so the letters of one word stay together.
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y)
                ink = qGray(image.pixel(x, y)) < 100;
            if (!ink)
                continue;
            if (words.empty() || x - words.back().second > 8)
                words.push_back({x, x});
            else
                words.back().second = x;
        }
        ASSERT_EQ(words.size(), caption.columns.size()) << caption.label;
        // Label x plus this offset gives the diagram x, because both widgets are mapped into the
        // window's coordinates.
        const int offset = label->mapTo(Form30, QPoint()).x() - diagram->mapTo(Form30, QPoint()).x();
        for (std::size_t k = 0; k < caption.columns.size(); ++k) {
            const double centre = offset + (words[k].first + words[k].second) / 2.0;
            // The centre of each word's ink must be within 2 columns of its grid column.
            EXPECT_NEAR(centre, caption.columns[k], 2) << caption.label << " word " << k;
        }
    }
}
