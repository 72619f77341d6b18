// The R-L-C branch window and its hand-over.
#include "harness.h"

#include "crossovers/fltsim.h"
#include "crossovers/rlc.h"
#include "platform/sysutils.h"
#include "value_labels.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from the same state: a dot as decimal separator, the simulation window hidden
// and reset by its Button2, the R bar at 60 and the frequency bar at 1000, with earlier error
// messages dropped. The expected texts below rely on all of these.
class RlcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Form30->Hide();
        Form30->Button2->Click();
        Form29->ScrollBar1->SetPosition(60);
        Form29->ScrollBar2->SetPosition(1000);
        TakeErrors();
    }
};

} // namespace

TEST_F(RlcTest, ValuesAcrossTheFrequencyRange)
{
    struct Case {
        int f;
        const char *edit2, *l, *c;
    } cases[] = {
        {1000, "1000", "2.00 mH", "22.5 uF"},
        {100, "100", "19.99 mH", "225.2 uF"},
        {30000, "30000", "0.07 mH", "0.8 uF"},
    };
    // R stays at bar position 60, shown as 6.0 and 6.0 Ohm, while only the frequency moves. L and
    // C both fall about tenfold for each tenfold rise: 100 Hz gives 19.99 mH and 225.2 uF, 1000 Hz
    // gives 2.00 mH and 22.5 uF.
    for (const Case &k : cases) {
        Form29->ScrollBar2->SetPosition(k.f);
        EXPECT_EQ(Form29->Edit1->Text(), QStringLiteral("6.0"));
        EXPECT_EQ(Form29->Edit2->Text(), QString::fromLatin1(k.edit2));
        EXPECT_EQ(Form29->Label4->Caption(), QStringLiteral("6.0 Ohm"));
        EXPECT_EQ(Form29->Label6->Caption(), QString::fromLatin1(k.l));
        EXPECT_EQ(Form29->Label8->Caption(), QString::fromLatin1(k.c));
    }
    // L and C resonate at three quarters of the centre frequency.
    const long double w = 2 * PiL * 0.75L * 30000;
    // At 30000 Hz w is about 141372 rad/s, so the shown 0.8 uF gives 1/(w²C) near 0.0625 mH, the
    // 0.07 mH label. The check uses the unrounded values with a tolerance of 1e-12.
    EXPECT_NEAR(static_cast<double>(1 / (w * w * Form29->C().value())), static_cast<double>(Form29->L().value()), 1e-12);
    // Button1 is not the default button, so Enter in this window does not start the hand-over.
    EXPECT_FALSE(Form29->Button1->isDefault());
}

TEST_F(RlcTest, SimWritesOnlyComponent1)
{
    Form29->ScrollBar2->SetPosition(30000);
    Form29->Button1->Click();
    EXPECT_TRUE(Form30->isVisible());
    // The simulation gets two decimals where the labels show one. The 0.8 uF label arrives as
    // 0.75, and at 1000 Hz the 22.5 uF label arrives as 22.52.
    EXPECT_EQ(Form30->Edit12->Text(), QStringLiteral("0.75"));
    EXPECT_EQ(Form30->Edit11->Text(), QStringLiteral("0.07"));
    EXPECT_EQ(Form30->Edit10->Text(), QStringLiteral("6.00"));
    // The speaker keeps the simulation's reset texts.
    EXPECT_EQ(Form30->Edit13->Text(), QStringLiteral("   1000000"));
    EXPECT_TRUE(OnlySimulationFieldsMarked({10, 11, 12}));
    Form29->ScrollBar2->SetPosition(1000);
    Form29->Button1->Click();
    EXPECT_EQ(Form30->Edit12->Text(), QStringLiteral("22.52"));
    EXPECT_EQ(Form30->Edit11->Text(), QStringLiteral("2.00"));
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(RlcTest, ValueLabelsShowTheirWholeTextAtTheScrollBarsEnds)
{
    for (int r : {1, 500})
        for (int f : {10, 30000}) {
            Form29->ScrollBar1->SetPosition(r);
            Form29->ScrollBar2->SetPosition(f);
            // Positions 1 and 500 of the R bar and 10 and 30000 Hz are the ends of both ranges.
            // The string only names the case in a failure message.
            ExpectLabelsShowWholly(Form29, {Form29->Label4, Form29->Label6, Form29->Label8},
                                   "R " + std::to_string(r) + " f " + std::to_string(f));
        }
}
