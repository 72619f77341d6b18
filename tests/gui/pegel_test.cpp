// The level-lowering pad window: its values as both scroll bars move.
#include "harness.h"

#include "crossovers/pegel.h"
#include "platform/sysutils.h"
#include "value_labels.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from A at position 30 and Re at 60, with '.' as the separator, on the shared
// Form27. Positions count tenths, so 30 shows "3.0" and 60 shows "6.0". Setting them here undoes
// whatever an earlier test left.
class PegelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Form27->ScrollBar1->SetPosition(30);
        Form27->ScrollBar2->SetPosition(60);
        // The errors collected so far are taken away, so a later isEmpty check sees only what the
        // test itself caused.
        TakeErrors();
    }
};

} // namespace

// Built and created, the window lowers a 6 ohm speaker by 3 dB.
TEST_F(PegelTest, Defaults)
{
    // A fresh window, rather than the shared Form27, shows what FormCreate sets up on its own.
    TForm27 window;
    window.FormCreate();
    EXPECT_EQ(window.Edit1->Text(), QStringLiteral("3.0"));
    EXPECT_EQ(window.Edit2->Text(), QStringLiteral("6.0"));
    EXPECT_EQ(window.Label4->Caption(), QStringLiteral("14.5 ohm"));
    EXPECT_EQ(window.Label3->Caption(), QStringLiteral("1.8 ohm"));
    EXPECT_EQ(window.Label5->Caption(), QStringLiteral("Re=6.0 ohm"));
}

TEST_F(PegelTest, ResistorsForTheReductionAndRe)
{
    struct Case {
        int a, re;
        const char *edit1, *edit2, *rp, *rs, *reLabel;
    };
    // Positions are in tenths: a 1 shows "0.1" and 10000 shows "1000.0", and re 999 shows "99.9".
    // At 1000 dB the parallel resistor falls to 0.0 and the series one takes the whole Re of 6.0.
    const Case cases[] = {
        {1, 60, "0.1", "6.0", "518.2 ohm", "0.1 ohm", "Re=6.0 ohm"},
        {10000, 60, "1000.0", "6.0", "0.0 ohm", "6.0 ohm", "Re=6.0 ohm"},
        {200, 999, "20.0", "99.9", "11.1 ohm", "89.9 ohm", "Re=99.9 ohm"},
    };
    // Both bars move before any value is read, so the labels reflect the pair of positions.
    for (const Case &c : cases) {
        Form27->ScrollBar1->SetPosition(c.a);
        Form27->ScrollBar2->SetPosition(c.re);
        EXPECT_EQ(Form27->Edit1->Text(), QString::fromLatin1(c.edit1)) << c.a << " " << c.re;
        EXPECT_EQ(Form27->Edit2->Text(), QString::fromLatin1(c.edit2)) << c.a << " " << c.re;
        EXPECT_EQ(Form27->Label4->Caption(), QString::fromLatin1(c.rp)) << c.a << " " << c.re;
        EXPECT_EQ(Form27->Label3->Caption(), QString::fromLatin1(c.rs)) << c.a << " " << c.re;
        EXPECT_EQ(Form27->Label5->Caption(), QString::fromLatin1(c.reLabel)) << c.a << " " << c.re;
    }
    // None of the extreme positions may raise an error.
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(PegelTest, ScrollBarStepsAndEnds)
{
    // A page step adds 10 positions (30 to 40, "4.0"), and a single step on ScrollBar2 takes one
    // away (60 to 59, "5.9").
    Form27->ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Form27->Edit1->Text(), QStringLiteral("4.0"));
    Form27->ScrollBar2->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Form27->Edit2->Text(), QStringLiteral("5.9"));
    EXPECT_EQ(Form27->ScrollBar1->Max(), 10000);
    EXPECT_EQ(Form27->ScrollBar2->Max(), 999);
    // The four corners are checked. The positions are joined into a tag that names the failing
    // case.
    for (int a : {1, 10000})
        for (int re : {1, 999}) {
            Form27->ScrollBar1->SetPosition(a);
            Form27->ScrollBar2->SetPosition(re);
            ExpectLabelsShowWholly(Form27, {Form27->Label3, Form27->Label4, Form27->Label5},
                                   "A " + std::to_string(a) + " Re " + std::to_string(re));
        }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(PegelTest, UsersDecimalSeparatorAndClose)
{
    // The separator changes after SetUp. The move to 31 then writes "3,1", and Label5 is rewritten
    // as "6,0" though Re did not move.
    SetDecimalSeparator(',');
    Form27->ScrollBar1->SetPosition(31);
    EXPECT_EQ(Form27->Edit1->Text(), QStringLiteral("3,1"));
    EXPECT_EQ(Form27->Label5->Caption(), QStringLiteral("Re=6,0 ohm"));
    EXPECT_EQ(Form27->BorderStyle(), TBorderStyle::bsToolWindow);
    EXPECT_FALSE(Form27->Button1->isDefault());
    Form27->Show();
    // Button1 only hides the shown window.
    Form27->Button1->Click();
    EXPECT_FALSE(Form27->isVisible());
}
