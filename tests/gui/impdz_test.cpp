// The impedance compensation window and its hand-over.
#include "harness.h"

#include "crossovers/fltsim.h"
#include "crossovers/impdz.h"
#include "crossovers/rlc.h"
#include "platform/sysutils.h"
#include "value_labels.h"

#include <gtest/gtest.h>

namespace {

// Tests run shuffled over the same shared windows, so each one starts from one known state: the
// Zobel window's bars at 6 ohm and 0.5 mH, the RLC window's bars set, and the simulation window
// hidden.
class ZobelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With '.' as the separator, the expected texts such as "6.00" hold whatever separator the
        // run uses.
        SetDecimalSeparator('.');
        // Form30 is hidden first, so a test can see a press show it.
        Form30->Hide();
        Form30->Button2->Click();
        // One step of ScrollBar1 is a tenth of an ohm and one step of ScrollBar2 a hundredth of a
        // millihenry. Position 60 gives Edit1 "6.00", 50 gives Edit2 "0.50", and position 1 gives
        // "0.10".
        Form26->ScrollBar1->SetPosition(60);
        Form26->ScrollBar2->SetPosition(50);
        // The RLC window is reset too, because its Button1 writes into simulation fields that the
        // Zobel tests read afterwards.
        Form29->ScrollBar1->SetPosition(60);
        Form29->ScrollBar2->SetPosition(1000);
        // Errors from setting the positions are dropped, so each test sees only the errors it
        // causes itself.
        TakeErrors();
    }
};

} // namespace

// The captions agree with C = Le / Re²: 0.0005 H / 36 ohm² = 13.89e-6 F, shown as "13.89 uF".
// Label3 and Label4 both show the resistance Re.
TEST_F(ZobelTest, Defaults)
{
    EXPECT_EQ(Form26->Edit1->Text(), QStringLiteral("6.00"));
    EXPECT_EQ(Form26->Edit2->Text(), QStringLiteral("0.50"));
    EXPECT_EQ(Form26->Label3->Caption(), QStringLiteral("6.00 ohm"));
    EXPECT_EQ(Form26->Label4->Caption(), QStringLiteral("6.00 ohm"));
    EXPECT_EQ(Form26->Label5->Caption(), QStringLiteral("13.89 uF"));
    EXPECT_EQ(Form26->Label8->Caption(), QStringLiteral("0.50 mH"));
    // Button1 is the default button, so Enter presses it.
    EXPECT_TRUE(Form26->Button1->isDefault());
}

TEST_F(ZobelTest, ExtremePositions)
{
    Form26->ScrollBar1->SetPosition(600);
    Form26->ScrollBar2->SetPosition(1);
    // 60 ohm and 0.01 mH give 1e-5 / 3600 ≈ 0.003 uF, which rounds to "0.00 uF".
    EXPECT_EQ(Form26->Label5->Caption(), QStringLiteral("0.00 uF"));
    Form26->ScrollBar1->SetPosition(1);
    Form26->ScrollBar2->SetPosition(1000);
    EXPECT_EQ(Form26->Edit1->Text(), QStringLiteral("0.10"));
    // 0.1 ohm and 10 mH give 0.01 / 0.01 = 1 F, that is "1000000.00 uF", the longest caption.
    EXPECT_EQ(Form26->Label5->Caption(), QStringLiteral("1000000.00 uF"));
    for (int re : {1, 600})
        for (int le : {1, 1000}) {
            Form26->ScrollBar1->SetPosition(re);
            Form26->ScrollBar2->SetPosition(le);
            // All four corners of the two bars' ranges are visited. The trace text names the
            // corner that fails.
            ExpectLabelsShowWholly(Form26, {Form26->Label3, Form26->Label4, Form26->Label5, Form26->Label8},
                                   "Re " + std::to_string(re) + " Le " + std::to_string(le));
        }
}

TEST_F(ZobelTest, SimWritesComponent1AndTheSpeakersRAndL)
{
    // Pressing Zobel's Button1 shows the simulation window. The speaker's values go into Edit13
    // and Edit14, and the Zobel branch into Edit10 to Edit12.
    Form26->Button1->Click();
    EXPECT_TRUE(Form30->isVisible());
    EXPECT_EQ(Form30->Edit14->Text(), QStringLiteral("0.50"));
    EXPECT_EQ(Form30->Edit13->Text(), QStringLiteral("6.00"));
    EXPECT_EQ(Form30->Edit12->Text(), QStringLiteral("13.89"));
    EXPECT_EQ(Form30->Edit11->Text(), QStringLiteral("0"));
    EXPECT_EQ(Form30->Edit10->Text(), QStringLiteral("6.00"));
    EXPECT_EQ(Form30->Edit15->Text(), QStringLiteral("   1000000"));
    // Only fields 10 to 12, the ones this press filled, are left aqua and enabled.
    EXPECT_TRUE(OnlySimulationFieldsMarked({10, 11, 12}));
    // The first component holds the speaker's R and L as extended values, compared exactly: 6 ohm
    // and 0.5 mH.
    const FilterComponent &speaker = Form30->ComponentValues()[0];
    EXPECT_EQ(speaker.R, Ext(6));
    EXPECT_EQ(speaker.L, Ext(0.5L));
}

TEST_F(ZobelTest, AfterTheRlcBranchOnlyTheSpeakersCapacitanceStays)
{
    // Edit15 holds the speaker's capacitance. The final check shows that 470 survives both the RLC
    // press and the Zobel press.
    Form30->Edit15->SetText("470");
    Form29->Button1->Click();
    Form26->Button1->Click();
    EXPECT_EQ(Form30->Edit10->Text(), QStringLiteral("6.00"));
    EXPECT_EQ(Form30->Edit11->Text(), QStringLiteral("0"));
    EXPECT_EQ(Form30->Edit12->Text(), QStringLiteral("13.89"));
    EXPECT_EQ(Form30->Edit15->Text(), QStringLiteral("470"));
}

TEST_F(ZobelTest, AFailingCalculateLeavesTheMarksUnset)
{
    Form30->Edit15->SetText("x"); // the speaker's C, which the Zobel window does not write
    // The click runs from the event loop, so the conversion failure ends up as a recorded error
    // box that TakeErrors returns.
    RunFromEventLoop([] { Form26->Button1->Click(); });
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'x' is not a valid floating point value")});
    // The texts were written before the press; the marks would have come after.
    EXPECT_EQ(Form30->Edit10->Text(), QStringLiteral("6.00"));
    EXPECT_EQ(Form30->Edit13->Text(), QStringLiteral("6.00"));
    // The fields a successful press marks stay button face and disabled, so a failure leaves no
    // half-done marking.
    for (int n : {10, 11, 12}) {
        EXPECT_EQ(Form30->NumberedField(n)->Color(), clBtnFace) << n;
        EXPECT_FALSE(Form30->NumberedField(n)->isEnabled()) << n;
    }
}
