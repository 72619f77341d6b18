// The six active crossover windows: every alignment's values through the
// windows' own buttons and labels, the scroll bars' steps and ends, and what
// sets the members apart (frame, captions, buttons).
#include "harness.h"

#include "crossovers/ahp12.h"
#include "crossovers/ahp18.h"
#include "crossovers/ahp24.h"
#include "crossovers/atp12.h"
#include "crossovers/atp18.h"
#include "crossovers/atp24.h"
#include "platform/sysutils.h"
#include "printed.h"
#include "tests/crossover_defaults.h"
#include "value_labels.h"

#include <QAction>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Listed in the same order as the windows array in Window.
constexpr ActiveMember kMembers[] = {ActiveMember::HighPass12, ActiveMember::HighPass18, ActiveMember::HighPass24,
                                     ActiveMember::LowPass12,  ActiveMember::LowPass18,  ActiveMember::LowPass24};

TActiveForm *Window(ActiveMember member)
{
    // Indexed by the member's integer value, so the order Form12 to Form17 must follow the order
    // of the ActiveMember values.
    TActiveForm *const windows[] = {Form12, Form13, Form14, Form15, Form16, Form17};
    return windows[static_cast<int>(member)];
}

// Used only to name the member in failure messages.
std::string Name(ActiveMember member) { return Window(member)->objectName().toStdString(); }

// The value labels of P1 .. Pn.
std::vector<TLabel *> ValueLabels(ActiveMember member)
{
    // HighPass24 has its fourth value in Label10; the others have it in Label9. The loop takes
    // only as many names as the member's crossover has parts, which the four names must cover.
    const char *const names[] = {"Label3", "Label5", "Label7",
                                 member == ActiveMember::HighPass24 ? "Label10" : "Label9"};
    std::vector<TLabel *> labels;
    for (std::size_t i = 0; i < ActiveMemberRow(member).crossover.parts.size(); ++i)
        labels.push_back(Control<TLabel>(Window(member), names[i]));
    return labels;
}

QStringList Captions(ActiveMember member)
{
    QStringList captions;
    for (TLabel *label : ValueLabels(member))
        captions << label->Caption();
    return captions;
}

TRadioButton *AlignmentButton(ActiveMember member, int alignment)
{
    // Alignments count from 0 and buttons from 1, so alignment 0 is RadioButton1.
    return Control<TRadioButton>(Window(member), ("RadioButton" + std::to_string(alignment + 1)).c_str());
}

TScrollBar *Bar(ActiveMember member, const char *name) { return Control<TScrollBar>(Window(member), name); }

// A window of the member as the window set builds it, apart from the set.
std::unique_ptr<TActiveForm> FreshWindow(ActiveMember member)
{
    // A new window, owned by the caller and apart from the shared globals. Null comes back only
    // for a value outside the six members.
    switch (member) {
    case ActiveMember::HighPass12:
        return std::make_unique<TForm12>();
    case ActiveMember::HighPass18:
        return std::make_unique<TForm13>();
    case ActiveMember::HighPass24:
        return std::make_unique<TForm14>();
    case ActiveMember::LowPass12:
        return std::make_unique<TForm15>();
    case ActiveMember::LowPass18:
        return std::make_unique<TForm16>();
    case ActiveMember::LowPass24:
        return std::make_unique<TForm17>();
    }
    return nullptr;
}

class ActiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every member starts at 1000 Hz and X = 4700 (shown as 4.70) with Butterworth checked,
        // whatever an earlier test left.
        SetDecimalSeparator('.');
        for (ActiveMember member : kMembers) {
            Bar(member, "ScrollBar1")->SetPosition(1000);
            Bar(member, "ScrollBar2")->SetPosition(4700);
            AlignmentButton(member, kButterworth)->SetChecked(true);
        }
        TakeErrors();
    }
};

} // namespace

TEST_F(ActiveTest, EveryAlignmentAsTheUserPicksIt)
{
    for (const ActiveDefault &d : ActiveDefaults()) {
        // Picking an alignment moves neither bar, so both fields must still show the SetUp values.
        AlignmentButton(d.member, d.alignment)->click();
        EXPECT_EQ(Captions(d.member), d.labels) << Name(d.member) << " alignment " << d.alignment;
        EXPECT_EQ(Control<TEdit>(Window(d.member), "Edit1")->Text(), QStringLiteral("1000")) << Name(d.member);
        EXPECT_EQ(Control<TEdit>(Window(d.member), "Edit2")->Text(), QStringLiteral("4.70")) << Name(d.member);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Built and created, each window shows Butterworth at 1000 Hz and 4.70.
TEST_F(ActiveTest, EveryWindowStartsAtTheDefaults)
{
    for (const ActiveDefault &d : ActiveDefaults()) {
        if (d.alignment != kButterworth)
            continue;
        const std::unique_ptr<TActiveForm> window = FreshWindow(d.member);
        // FormCreate is called by hand on the fresh window.
        window->FormCreate();
        EXPECT_TRUE(Control<TRadioButton>(window.get(), "RadioButton2")->Checked()) << Name(d.member);
        EXPECT_EQ(Control<TEdit>(window.get(), "Edit1")->Text(), QStringLiteral("1000")) << Name(d.member);
        EXPECT_EQ(Control<TEdit>(window.get(), "Edit2")->Text(), QStringLiteral("4.70")) << Name(d.member);
        QStringList captions;
        for (TLabel *label : ValueLabels(d.member))
            captions << Control<TLabel>(window.get(), label->objectName().toLatin1().constData())->Caption();
        EXPECT_EQ(captions, d.labels) << Name(d.member);
    }
}

TEST_F(ActiveTest, ButtonsFrameAndCaptionsOfEachMember)
{
    for (ActiveMember member : kMembers) {
        const auto alignments = ActiveMemberRow(member).crossover.alignments;
        // Three button slots are tried. A member with fewer alignments must lack the higher
        // buttons, and a button that is there must carry the alignment's name.
        for (std::size_t i = 0; i < 3; ++i) {
            TRadioButton *button = AlignmentButton(member, static_cast<int>(i));
            ASSERT_EQ(button != nullptr, i < alignments.size()) << Name(member) << " " << i;
            if (button) {
                EXPECT_EQ(button->text(), QString::fromLatin1(alignments[i].name)) << Name(member);
            }
        }
        EXPECT_TRUE(Control<TEdit>(Window(member), "Edit1")->isReadOnly()) << Name(member);
        EXPECT_TRUE(Control<TEdit>(Window(member), "Edit2")->isReadOnly()) << Name(member);
        // LowPass18 is the only member with a single border; the other five are tool windows.
        const bool single = member == ActiveMember::LowPass18;
        EXPECT_EQ(Window(member)->BorderStyle(), single ? TBorderStyle::bsSingle : TBorderStyle::bsToolWindow)
            << Name(member);
        EXPECT_EQ(Window(member)->Color(), clSilver) << Name(member);
    }
    // The caption of the equal parts' scroll bar says what they are.
    EXPECT_EQ(Control<TLabel>(Form12, "Label2")->Caption(), QStringLiteral("Capacitor  C   (4.7  - 10 nF )  :"));
    EXPECT_EQ(Control<TLabel>(Form13, "Label6")->Caption(), QStringLiteral("Capacitor  C   (4.7  - 10 nF )  :"));
    EXPECT_EQ(Control<TLabel>(Form13, "Label4")->Caption(), QStringLiteral("Cutfrequency   Hz  :"));
    EXPECT_TRUE(Control<TLabel>(Form16, "Label2")->Caption().contains(QStringLiteral("kOhm")));
}

TEST_F(ActiveTest, ScrollBarStepsAsTheUserMovesThem)
{
    struct Case {
        const char *bar;
        QAbstractSlider::SliderAction action;
        const char *edit;
        const char *text;
        int position;
    };
    // ScrollBar1 steps by 1 and pages by 10 between 1 and 32000. ScrollBar2 does the same between
    // 1000 and 25000 and shows position / 1000 with two decimals, so 4701 reads "4.70" and 4690
    // reads "4.69".
    const Case cases[] = {
        {"ScrollBar1", QAbstractSlider::SliderSingleStepAdd, "Edit1", "1001", 1001},
        {"ScrollBar1", QAbstractSlider::SliderPageStepAdd, "Edit1", "1010", 1010},
        {"ScrollBar1", QAbstractSlider::SliderToMinimum, "Edit1", "1", 1},
        {"ScrollBar1", QAbstractSlider::SliderToMaximum, "Edit1", "32000", 32000},
        {"ScrollBar2", QAbstractSlider::SliderSingleStepAdd, "Edit2", "4.70", 4701},
        {"ScrollBar2", QAbstractSlider::SliderPageStepSub, "Edit2", "4.69", 4690},
        {"ScrollBar2", QAbstractSlider::SliderToMinimum, "Edit2", "1.00", 1000},
        {"ScrollBar2", QAbstractSlider::SliderToMaximum, "Edit2", "25.00", 25000},
    };
    for (ActiveMember member : kMembers)
        for (const Case &c : cases) {
            // Reset before each case, so each action starts from 1000 and 4700.
            SetUp();
            Bar(member, c.bar)->triggerAction(c.action);
            EXPECT_EQ(Bar(member, c.bar)->Position(), c.position) << Name(member) << " " << c.bar;
            EXPECT_EQ(Control<TEdit>(Window(member), c.edit)->Text(), QString::fromLatin1(c.text)) << Name(member);
        }
    // One arrow step of X is a thousandth, which the parts show.
    Bar(ActiveMember::HighPass12, "ScrollBar2")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The last SetUp put every bar back to 4700, so one step gives X = 4701 / 1000. This keeps the
    // thousandth that Edit2's two decimals hide.
    EXPECT_EQ(Form12->X(), Ext(4701) / 1000);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Every label shows its whole text at the scroll bars' corners, whichever
// alignment is picked.
TEST_F(ActiveTest, ValueLabelsShowTheirWholeTextEverywhere)
{
    // For each member and each of its alignments, the four corners of the two bars' ranges.
    for (ActiveMember member : kMembers)
        for (std::size_t a = 0; a < ActiveMemberRow(member).crossover.alignments.size(); ++a)
            for (int f : {1, 32000})
                for (int x : {1000, 25000}) {
                    AlignmentButton(member, static_cast<int>(a))->click();
                    Bar(member, "ScrollBar1")->SetPosition(f);
                    Bar(member, "ScrollBar2")->SetPosition(x);
                    ExpectLabelsShowWholly(Window(member), ValueLabels(member),
                                           Name(member) + " alignment " + std::to_string(a) + " f " +
                                               std::to_string(f) + " X " + std::to_string(x));
                }
}

TEST_F(ActiveTest, UsersDecimalSeparator)
{
    SetDecimalSeparator(',');
    for (ActiveMember member : kMembers) {
        Bar(member, "ScrollBar2")->SetPosition(4710);
        // 4710 / 1000 = 4.71, written with the user's ','.
        EXPECT_EQ(Control<TEdit>(Window(member), "Edit2")->Text(), QStringLiteral("4,71")) << Name(member);
        EXPECT_TRUE(Captions(member)[0].contains(',')) << Name(member);
    }
    // LowPass12's two parts at 1000 Hz and X = 4.71, written with ','.
    EXPECT_EQ(Captions(ActiveMember::LowPass12), (QStringList{"47,8 nF", "23,9 nF"}));
}

TEST_F(ActiveTest, PrintEntryPrintsTheWindow)
{
    for (ActiveMember member : kMembers) {
        // The print entry is found by object name; each member must have one.
        auto *entry = Window(member)->findChild<QAction *>(QStringLiteral("druck1"));
        ASSERT_NE(entry, nullptr) << Name(member);
        EXPECT_EQ(entry->text(), QStringLiteral("   print"));
        // PrintsAPicture is given the trigger to run, and reports whether that produced a printed
        // picture.
        EXPECT_TRUE(PrintsAPicture([entry] { entry->trigger(); })) << Name(member);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}
