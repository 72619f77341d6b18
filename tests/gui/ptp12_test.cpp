// The 12 dB low-pass window: alignments, the compensation box and the online
// hand-over of its scroll bars.
#include "harness.h"

#include "crossovers/fltsim.h"
#include "crossovers/ptp12.h"
#include "crossovers/ptp6.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

// Pads a text to the width of 10 that Form30's computed fields use, so R10("1.35") gives six
// spaces and then 1.35.
QString R10(const char *text) { return QString::fromLatin1(text).rightJustified(10); }

// SetUp switches Form30's online drawing off before Form19's bars move, so the resets stay in
// Form19. It then recomputes with position 1000, Re 60, no compensation capacitor and the
// RadioButton2 alignment.
class LowPass12Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Form30->CheckBox2->SetChecked(false);
        Form30->Hide();
        Form30->Button2->Click();
        Form19->ScrollBar1->SetPosition(1000);
        Form19->ScrollBar2->SetPosition(60);
        Form19->ScrollBar3->SetPosition(0);
        Form19->CheckBox1->setChecked(true);
        Form19->RadioButton2->setChecked(true);
        Form19->ComputePassiveFilter();
        TakeErrors();
    }
};

} // namespace

TEST_F(LowPass12Test, AlignmentsRecomputeAndShowTheSimulation)
{
    struct Case {
        TRadioButton *button;
        const char *l;
        const char *c;
    } cases[] = {
        {Form19->RadioButton1, "2.10 mH", "19.5 uF"},
        {Form19->RadioButton3, "1.91 mH", "13.3 uF"},
        {Form19->RadioButton2, "1.35 mH", "18.8 uF"},
    };
    // Form30 is hidden before each alignment is chosen, to show that choosing one shows it again.
    // RadioButton2 comes last so the state ends at the fixture's.
    for (const Case &k : cases) {
        Form30->Hide();
        k.button->SetChecked(true);
        EXPECT_EQ(Form19->Label3->Caption(), QString::fromLatin1(k.l));
        EXPECT_EQ(Form19->Label5->Caption(), QString::fromLatin1(k.c));
        EXPECT_TRUE(Form30->isVisible());
        // The number before the space lands in Edit2 without its unit: "2.10 mH" arrives as "
        // 2.10".
        EXPECT_EQ(Form30->Edit2->Text(), QString::fromLatin1(k.l).section(' ', 0, 0).rightJustified(10));
    }
}

TEST_F(LowPass12Test, SimuAtTheDefaults)
{
    // The fields follow the numbering: 2 holds L, 6 holds C, 13 holds Re and 14 holds the
    // compensation capacitor. Fields 7 to 9 must be grey and disabled, the rest aqua.
    Form19->Button1->Click();
    const QStringList expected = {"0", R10("1.35"), "0", "0", "0", R10("18.76"), "0", "0", "1000000",
                                  "1000000", "0", "1000000", R10("6.0"), R10("0.00"), "1000000"};
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(Form30->NumberedField(n)->Text(), expected[n - 1]) << n;
        const bool grey = n >= 7 && n <= 9;
        EXPECT_EQ(Form30->NumberedField(n)->Color(), grey ? clBtnFace : clAqua) << n;
        EXPECT_EQ(Form30->NumberedField(n)->isEnabled(), !grey) << n;
    }
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f-3db = 1005 Hz "));
}

TEST_F(LowPass12Test, CompensationBoxPressesSimu)
{
    // ScrollBar3 counts thousandths, so 500 shows "0.500". Each toggle of CheckBox1 shows Form30
    // with fresh values: off gives 1000000 in Edit10 and Edit12, and on gives 6.0 and 13.9.
    Form19->ScrollBar3->SetPosition(500);
    EXPECT_EQ(Form19->Edit3->Text(), QStringLiteral("0.500"));
    Form19->CheckBox1->SetChecked(false);
    EXPECT_TRUE(Form30->isVisible());
    EXPECT_EQ(Form30->Edit10->Text(), QStringLiteral("1000000"));
    EXPECT_EQ(Form30->Edit12->Text(), QStringLiteral("1000000"));
    Form30->Hide();
    Form19->CheckBox1->SetChecked(true);
    EXPECT_TRUE(Form30->isVisible());
    EXPECT_EQ(Form30->Edit10->Text(), R10("6.0"));
    EXPECT_EQ(Form30->Edit11->Text(), QStringLiteral("0"));
    EXPECT_EQ(Form30->Edit12->Text(), R10("13.9"));
}

TEST_F(LowPass12Test, TinyZobelCapacitorArrivesAsAShort)
{
    Form19->ScrollBar3->SetPosition(1);
    EXPECT_EQ(Form19->Edit3->Text(), QStringLiteral("0.001"));
    // Edit14 shows two decimals, so the capacitor of 0.001 reads "0.00".
    Form19->Button1->Click();
    EXPECT_EQ(Form30->Edit12->Text(), R10("0.0"));
    EXPECT_EQ(Form30->Edit14->Text(), R10("0.00"));
    // Entry 1 of the values handed to Form30 carries the compensation branch.
    const FilterComponent &zobel = Form30->ComponentValues()[1];
    EXPECT_EQ(zobel.R, Ext(6));
    EXPECT_EQ(zobel.L, Ext(0.001L));
    EXPECT_EQ(zobel.C, Ext(1000000)); // a plain 6 ohm across the speaker
    // Form19 still keeps its own computed Cz.
    EXPECT_NEAR(static_cast<double>(Form19->Cz().value()), 0.0278, 0.0001);
}

TEST_F(LowPass12Test, ScrollBarsHandOverOnlyWhileDrawingOnline)
{
    // With online drawing off, the move changes only Form19, and Form30's Edit2 keeps the text set
    // up by the fixture.
    Form19->ScrollBar1->SetPosition(2000);
    EXPECT_EQ(Form19->Edit1->Text(), QStringLiteral("2000"));
    EXPECT_EQ(Form30->Edit2->Text(), QStringLiteral("     0.000")); // untouched
    EXPECT_FALSE(Form30->isVisible());

    Form30->CheckBox2->SetChecked(true);
    Form30->Hide();
    Form19->ScrollBar1->SetPosition(1000);
    // With online drawing on, each bar of Form19 writes its field in the hidden Form30: ScrollBar1
    // writes L, ScrollBar2 writes Re and ScrollBar3 writes the capacitor.
    EXPECT_FALSE(Form30->isVisible()); // updated in place, not shown
    EXPECT_EQ(Form30->Edit2->Text(), R10("1.35"));
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f-3db = 1005 Hz "));
    Form19->ScrollBar2->SetPosition(80);
    EXPECT_EQ(Form30->Edit13->Text(), R10("8.0"));
    Form19->ScrollBar3->SetPosition(250);
    EXPECT_EQ(Form30->Edit14->Text(), R10("0.25"));

    // Another passive window moving its scroll bar takes over every field.
    Form18->ScrollBar1->SetPosition(999);
    // The move to 999 just before makes this a real change wherever Form18's bar stood.
    Form18->ScrollBar1->SetPosition(1000);
    // After the hand-over, Edit2 carries Form18's value and Edit5 is disabled.
    EXPECT_EQ(Form30->Edit2->Text(), R10("0.95"));
    EXPECT_FALSE(Form30->Edit5->isEnabled());
    // Online drawing is left off, as SetUp also leaves it.
    Form30->CheckBox2->SetChecked(false);
}
