// The RC filter window: its 24 value labels as R1 and the cut frequency move,
// up to the scroll bars' ends.
#include "harness.h"

#include "crossovers/rc.h"
#include "platform/sysutils.h"
#include "printed.h"
#include "tests/crossover_defaults.h"
#include "value_labels.h"

#include <gtest/gtest.h>

namespace {

// Looks up Form28's label by the name "Label" plus n, so 4 finds "Label4".
TLabel *PartLabel(int n) { return Control<TLabel>(Form28, ("Label" + std::to_string(n)).c_str()); }

// Label3 through Label26 are the 24 value labels.
std::vector<TLabel *> ValueLabels()
{
    std::vector<TLabel *> labels;
    for (int n = 3; n <= 26; ++n)
        labels.push_back(PartLabel(n));
    return labels;
}

// R1 position 10000 shows "10.000 k", so a position counts ohms. The cut frequency is 1000 Hz.
class RcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Form28->ScrollBar1->SetPosition(10000);
        Form28->ScrollBar2->SetPosition(1000);
        TakeErrors();
    }
};

} // namespace

// Built and created, the window shows R1 = 10 kOhm at 1000 Hz.
TEST_F(RcTest, Defaults)
{
    TForm28 window;
    window.FormCreate();
    EXPECT_EQ(window.Edit1->Text(), QStringLiteral("    10.000 k"));
    EXPECT_EQ(window.Edit2->Text(), QStringLiteral("      1000 Hz"));
    QStringList captions;
    for (int n = 3; n <= 26; ++n)
        captions << Control<TLabel>(&window, ("Label" + std::to_string(n)).c_str())->Caption();
    // The 24 captions of a fresh window must equal the shared default list in order.
    EXPECT_EQ(captions, RcDefaultLabels());
    EXPECT_EQ(window.BorderStyle(), TBorderStyle::bsDialog);
    EXPECT_TRUE(window.Edit1->isReadOnly());
    EXPECT_TRUE(window.Edit2->isReadOnly());
}

TEST_F(RcTest, ValuesFollowTheScrollBars)
{
    struct Case {
        int r1, f;
        const char *edit1, *edit2;
        QList<QPair<int, const char *>> labels;
    };
    // Label4 shrinks with R1 times f. At 5000 by 1000, 10000 by 2000 and 1 by 1 the product gives
    // 56.00n, 14.00n and 280000000.00n. At 30000 by 30000 it gives 0.31n.
    const Case cases[] = {
        {10000, 2000, "    10.000 k", "      2000 Hz", {{4, "14.00n"}, {20, "0.21n"}, {19, "250.00k"}}},
        {5000, 1000, "     5.000 k", "      1000 Hz", {{4, "56.00n"}, {19, "125.00k"}}},
        {1, 1, "     0.001 k", "         1 Hz", {{4, "280000000.00n"}, {26, "0.10k"}}},
        {30000, 30000, "    30.000 k", "     30000 Hz", {{25, "0.00n"}, {26, "3000.00k"}, {4, "0.31n"}}},
    };
    for (const Case &c : cases) {
        Form28->ScrollBar1->SetPosition(c.r1);
        Form28->ScrollBar2->SetPosition(c.f);
        EXPECT_EQ(Form28->Edit1->Text(), QString::fromLatin1(c.edit1));
        EXPECT_EQ(Form28->Edit2->Text(), QString::fromLatin1(c.edit2));
        // Only the labels named in a case are checked.
        for (const auto &[n, text] : c.labels)
            EXPECT_EQ(PartLabel(n)->Caption(), QString::fromLatin1(text))
                << "R1 " << c.r1 << " f " << c.f << " Label" << n;
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(RcTest, ScrollBarSteps)
{
    struct Case {
        TScrollBar *bar;
        QAbstractSlider::SliderAction action;
        TEdit *edit;
        const char *text;
    };
    // On R1 a single step adds 1 ohm ("10.001 k") and a page step adds 100. On the frequency bar
    // both steps add just 1 Hz.
    const Case cases[] = {
        {Form28->ScrollBar1, QAbstractSlider::SliderSingleStepAdd, Form28->Edit1, "    10.001 k"},
        {Form28->ScrollBar1, QAbstractSlider::SliderPageStepAdd, Form28->Edit1, "    10.100 k"},
        {Form28->ScrollBar2, QAbstractSlider::SliderSingleStepAdd, Form28->Edit2, "      1001 Hz"},
        {Form28->ScrollBar2, QAbstractSlider::SliderPageStepAdd, Form28->Edit2, "      1001 Hz"},
    };
    for (const Case &c : cases) {
        // SetUp runs again so each step starts from 10000 and 1000.
        SetUp();
        c.bar->triggerAction(c.action);
        EXPECT_EQ(c.edit->Text(), QString::fromLatin1(c.text));
    }
}

TEST_F(RcTest, ValueLabelsShowTheirWholeTextAtTheScrollBarsEnds)
{
    // Every value label must show its whole text at each of the four corners.
    for (int r1 : {1, 30000})
        for (int f : {1, 30000}) {
            Form28->ScrollBar1->SetPosition(r1);
            Form28->ScrollBar2->SetPosition(f);
            ExpectLabelsShowWholly(Form28, ValueLabels(), "R1 " + std::to_string(r1) + " f " + std::to_string(f));
        }
}

TEST_F(RcTest, PictureFillsTheWindow)
{
    // A band of window colour along two edges looks like a picture cut short.
    Form28->Show();
    EXPECT_EQ(Form28->Image1->geometry(), QRect(0, 0, Form28->ClientWidth(), Form28->ClientHeight()));
}

TEST_F(RcTest, UsersDecimalSeparatorPrintAndClose)
{
    // With ',' as the separator, a move writes every value in it, for example Label4's "14,00n" at
    // 2000 Hz.
    SetDecimalSeparator(',');
    Form28->ScrollBar2->SetPosition(2000);
    EXPECT_EQ(Form28->Edit1->Text(), QStringLiteral("    10,000 k"));
    EXPECT_EQ(PartLabel(4)->Caption(), QStringLiteral("14,00n"));
    Form28->Show();
    Form28->Button1->Click();
    EXPECT_FALSE(Form28->isVisible());
    EXPECT_EQ(Form28->Button2->text(), QStringLiteral("print"));
    // Button2 must put the window's image on the printer, and PrintsAPicture looks for that image
    // in the PDF it prints to.
    EXPECT_TRUE(PrintsAPicture([] { Form28->Button2->Click(); }));
}
