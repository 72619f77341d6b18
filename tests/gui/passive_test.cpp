// The eight passive crossover windows: their default part values and their
// hand-over to the filter simulation, member by member.
#include "harness.h"

#include "crossovers/fltsim.h"
#include "crossovers/passive.h"
#include "crossovers/passvhlp.h"
#include "crossovers/php12.h"
#include "crossovers/php18.h"
#include "crossovers/php24.h"
#include "crossovers/php6.h"
#include "crossovers/ptp12.h"
#include "crossovers/ptp18.h"
#include "crossovers/ptp24.h"
#include "crossovers/ptp6.h"
#include "crossovers/value_label.h"
#include "platform/sysutils.h"
#include "printed.h"
#include "value_labels.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Pads on the left to ten characters, the width the simulation's fields are expected to show.
// "6.0" becomes seven spaces and "6.0". Longer texts are not cut.
QString R10(const char *text) { return QString::fromLatin1(text).rightJustified(10); }

struct Member {
    const char *name;
    // A function rather than a pointer, so each use reads the global form at that moment.
    TPassiveForm *(*form)();
    // Expected Max of ScrollBar2: 999 for ptp18 and ptp24, 10000 for the others.
    int reMax;
    QList<QPair<const char *, const char *>> labels; // at the defaults
    // Fifteen texts: four triples for the ladder's parts (c4 first), then the kSpeaker triple as
    // Edit13 to Edit15.
    QStringList fields;                              // Edit1 .. Edit15 after "Simu"
    // A 1-based inclusive range of fields expected grey and disabled. 0 to 0 greys none, since
    // field numbers start at 1.
    int greyFrom;
    int greyTo;
};

const QStringList kShort = {"0", "0", "1000000"};
const QStringList kOpen = {"1000000", "0", "1000000"};
// Edit13 and Edit14 take Re and Le. At the defaults, ScrollBar2 60 gives 6.0 and ScrollBar3 0
// gives 0.00. ScrollBar3 500 later shows 0.50.
const QStringList kSpeaker = {R10("6.0"), R10("0.00"), "1000000"};

QStringList Fields(const QStringList &c4, const QStringList &c3, const QStringList &c2, const QStringList &c1)
{
    return c4 + c3 + c2 + c1 + kSpeaker;
}

const QList<Member> &Members()
{
    // Built once, on the first call. The order matters: TheLastSenderWins picks members 0, 1 and 7
    // by index.
    static const QList<Member> members = {
        {"ptp6", [] { return static_cast<TPassiveForm *>(Form18); }, 10000,
         {{"Label3", "0.95 mH"}, {"Label4", "6.0 ohm"}},
         Fields({"0", R10("0.95"), "0"}, kOpen, kShort, kOpen), 4, 9},
        {"ptp12", [] { return static_cast<TPassiveForm *>(Form19); }, 10000,
         {{"Label3", "1.35 mH"}, {"Label5", "18.8 uF"}},
         Fields({"0", R10("1.35"), "0"}, {"0", "0", R10("18.76")}, kShort, kOpen), 7, 9},
        {"ptp18", [] { return static_cast<TPassiveForm *>(Form20); }, 999,
         {{"Label3", "1.43 mH"}, {"Label5", "35.4 uF"}, {"Label9", "0.48 mH"}, {"Label11", "6.0 ohm"}},
         Fields({"0", R10("1.43"), "1000000"}, {"0", "0", R10("35.37")}, {"0", R10("0.48"), "1000000"}, kOpen),
         0, 0},
        {"ptp24", [] { return static_cast<TPassiveForm *>(Form21); }, 999,
         {{"Label3", "1.80 mH"}, {"Label5", "42.2 uF"}, {"Label9", "0.90 mH"}, {"Label11", "9.4 uF"},
          {"Label13", "6.0 ohm"}},
         Fields({"0", R10("1.80"), "1000000"}, {"0", "0", R10("42.20")}, {"0", R10("0.90"), "1000000"},
                {"0", "0", R10("9.38")}),
         0, 0},
        {"php6", [] { return static_cast<TPassiveForm *>(Form22); }, 10000,
         {{"Label3", "26.5 uF"}, {"Label4", "6.0 ohm"}},
         Fields({"0", "0", R10("26.53")}, kOpen, kShort, kOpen), 4, 9},
        {"php12", [] { return static_cast<TPassiveForm *>(Form23); }, 10000,
         {{"Label3", "1.35 mH"}, {"Label5", "18.8 uF"}},
         Fields({"0", "0", R10("18.76")}, {"0", R10("1.35"), "1000000"}, kShort, kOpen), 7, 9},
        {"php18", [] { return static_cast<TPassiveForm *>(Form24); }, 10000,
         {{"Label3", "17.7 uF"}, {"Label5", "0.72 mH"}, {"Label9", "53.1 uF"}, {"Label11", "6.0 ohm"}},
         Fields({"0", "0", R10("17.68")}, {"0", R10("0.72"), "1000000"}, {"0", "0", R10("53.05")}, kOpen),
         0, 0},
        {"php24", [] { return static_cast<TPassiveForm *>(Form25); }, 10000,
         {{"Label3", "14.1 uF"}, {"Label5", "0.60 mH"}, {"Label9", "28.1 uF"}, {"Label11", "2.70 mH"},
          {"Label13", "6.0 ohm"}},
         Fields({"0", "0", R10("14.06")}, {"0", R10("0.60"), "1000000"}, {"0", "0", R10("28.13")},
                {"0", R10("2.70"), "1000000"}),
         0, 0},
    };
    return members;
}

// Back to the defaults without handing anything over.
void Defaults(TPassiveForm *form)
{
    // Form30's CheckBox2 is cleared before the member's scroll bars are moved.
    Form30->CheckBox2->SetChecked(false);
    // The three bars hold the crossover frequency in Hz (1000), Re in tenths of an ohm (60, shown
    // as 6.0) and Le in microhenry (0).
    Control<TScrollBar>(form, "ScrollBar1")->SetPosition(1000);
    Control<TScrollBar>(form, "ScrollBar2")->SetPosition(60);
    Control<TScrollBar>(form, "ScrollBar3")->SetPosition(0);
    // Only members that have a CheckBox1 get it ticked: ptp24 and php24 have none.
    if (auto *box = Control<TCheckBox>(form, "CheckBox1"))
        box->setChecked(true);
    if (auto *butterworth = Control<TRadioButton>(form, "RadioButton2"))
        butterworth->setChecked(true);
    // Recomputes the labels from the restored settings, without pressing Button1.
    form->ComputePassiveFilter();
}

void ExpectFields(const Member &m)
{
    for (int n = 1; n <= 15; ++n) {
        TEdit *field = Form30->NumberedField(n);
        // With greyFrom 4 and greyTo 9, fields 4 to 9 must be grey; every other field must be aqua
        // and enabled.
        const bool grey = n >= m.greyFrom && n <= m.greyTo;
        EXPECT_EQ(field->Text(), m.fields[n - 1]) << m.name << " Edit" << n;
        EXPECT_EQ(field->Color(), grey ? clBtnFace : clAqua) << m.name << " Edit" << n;
        EXPECT_EQ(field->isEnabled(), !grey) << m.name << " Edit" << n;
    }
}

class PassiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Form30->Hide();
        // The same Hide and Button2 pair that SimuHandsOverTheWholeLadder repeats before each
        // member.
        Form30->Button2->Click();
        for (const Member &m : Members())
            Defaults(m.form());
        TakeErrors();
    }
};

} // namespace

TEST_F(PassiveTest, DefaultsOfEveryMember)
{
    for (const Member &m : Members()) {
        TPassiveForm *form = m.form();
        EXPECT_EQ(Control<TEdit>(form, "Edit1")->Text(), QStringLiteral("1000")) << m.name;
        EXPECT_EQ(Control<TEdit>(form, "Edit2")->Text(), QStringLiteral("6.0")) << m.name;
        EXPECT_EQ(Control<TEdit>(form, "Edit3")->Text(), QStringLiteral("0.000")) << m.name;
        // Read-only, so the frequency changes only through ScrollBar1.
        EXPECT_TRUE(Control<TEdit>(form, "Edit1")->isReadOnly()) << m.name;
        EXPECT_EQ(Control<TScrollBar>(form, "ScrollBar2")->Max(), m.reMax) << m.name;
        for (const auto &[label, text] : m.labels)
            EXPECT_EQ(Control<TLabel>(form, label)->Caption(), QString::fromLatin1(text)) << m.name << " " << label;
        // Only the two 24 dB members lack the compensation box.
        const bool compensation = m.name != std::string("ptp24") && m.name != std::string("php24");
        EXPECT_EQ(Control<TCheckBox>(form, "CheckBox1") != nullptr, compensation) << m.name;
    }
}

TEST_F(PassiveTest, SimuHandsOverTheWholeLadder)
{
    for (const Member &m : Members()) {
        Form30->Hide();
        Form30->Button2->Click();
        // Button1 hands the ladder over and shows Form30, whose fields are then checked one by
        // one.
        Control<TButton>(m.form(), "Button1")->Click();
        EXPECT_TRUE(Form30->isVisible()) << m.name;
        ExpectFields(m);
        EXPECT_TRUE(TakeErrors().isEmpty()) << m.name;
    }
}

TEST_F(PassiveTest, TheLastSenderWins)
{
    const Member &first = Members()[0];  // 6 dB low-pass, with grey fields
    const Member &second = Members()[7]; // 24 dB high-pass, none grey
    Control<TButton>(first.form(), "Button1")->Click();
    Control<TButton>(second.form(), "Button1")->Click();
    ExpectFields(second);
    // Grey, then none grey, then grey again. This shows each hand-over sets every field's colour
    // and state anew, instead of keeping the last one.
    Control<TButton>(Members()[1].form(), "Button1")->Click();
    ExpectFields(Members()[1]);
}

TEST_F(PassiveTest, ZobelBranchWhenCompensatingAndLeAboveZero)
{
    for (const Member &m : Members()) {
        TPassiveForm *form = m.form();
        // ScrollBar3 500 sets Le to 500 µH, shown as 0.50 mH in Edit14.
        Control<TScrollBar>(form, "ScrollBar3")->SetPosition(500);
        Control<TButton>(form, "Button1")->Click();
        if (Control<TCheckBox>(form, "CheckBox1")) {
            // With compensation, the c1 triple becomes the expected Zobel branch: 6.0 ohm,
            // matching Re, and a capacitor of 13.9. That agrees with Le / Re² = 0.0005 / 36 ≈ 13.9
            // µF.
            EXPECT_EQ(Form30->Edit10->Text(), R10("6.0")) << m.name;
            EXPECT_EQ(Form30->Edit11->Text(), QStringLiteral("0")) << m.name;
            EXPECT_EQ(Form30->Edit12->Text(), R10("13.9")) << m.name;
        } else {
            // Without a compensation box, the c1 triple keeps its default hand-over.
            EXPECT_EQ(Form30->Edit10->Text(), m.fields[9]) << m.name;
            EXPECT_EQ(Form30->Edit12->Text(), m.fields[11]) << m.name;
        }
        EXPECT_EQ(Form30->Edit14->Text(), R10("0.50")) << m.name;
        EXPECT_EQ(Form30->Edit10->Color(), clAqua) << m.name;
    }
}

TEST_F(PassiveTest, HelpOnlyInTheFirstOrderHighPass)
{
    Form36->Hide();
    for (const Member &m : Members()) {
        auto *help = m.form()->findChild<QAction *>(QStringLiteral("Hilfe1"));
        ASSERT_NE(help, nullptr) << m.name;
        // Only Form22, the first-order high-pass, has its help entry enabled.
        EXPECT_EQ(help->isEnabled(), m.form() == Form22) << m.name;
        EXPECT_EQ(help->text(), QStringLiteral("Help"));
    }
    Form22->findChild<QAction *>(QStringLiteral("Hilfe1"))->trigger();
    EXPECT_TRUE(Form36->isVisible());
    // Triggering the help shows Form36, whose text must contain the line "Zum Simulator :".
    EXPECT_FALSE(Form36->Memo1->Lines().filter(QStringLiteral("Zum Simulator :")).isEmpty());
    Form36->Hide();
    // The print entries' texts are compared exactly, so their leading spaces (four versus three)
    // are expected as shown.
    EXPECT_EQ(Form19->findChild<QAction *>(QStringLiteral("druck1"))->text(), QStringLiteral("    print"));
    EXPECT_EQ(Form18->findChild<QAction *>(QStringLiteral("druck1"))->text(), QStringLiteral("   print"));
}

TEST_F(PassiveTest, PrintEntryPrintsTheWindow)
{
    for (const Member &m : Members()) {
        auto *print = m.form()->findChild<QAction *>(QStringLiteral("druck1"));
        ASSERT_NE(print, nullptr) << m.name;
        // PrintsAPicture runs the lambda and reports whether a picture was printed.
        EXPECT_TRUE(PrintsAPicture([print] { print->trigger(); })) << m.name;
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(PassiveTest, HandOverInTheUsersLocaleIsReadBack)
{
    SetDecimalSeparator(',');
    // Recomputed after the switch, so the labels and the hand-over use ','.
    Form19->ComputePassiveFilter();
    Form19->Button1->Click();
    EXPECT_EQ(Form30->Edit2->Text(), R10("1,35"));
    EXPECT_EQ(Form30->Edit13->Text(), R10("6,0"));
    // No errors means the comma texts the simulation receives are read back as numbers.
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f-3db = 1005 Hz "));
    // Restores '.'. EXPECT failures do not end the test, so this line still runs.
    SetDecimalSeparator('.');
}

TEST_F(PassiveTest, ValueLabelsShowTheirWholeTextAtTheScrollBarsEnds)
{
    for (const Member &m : Members()) {
        TPassiveForm *form = m.form();
        std::vector<TLabel *> labels;
        for (const auto &[label, text] : m.labels)
            labels.push_back(Control<TLabel>(form, label));
        // On members without radio buttons both entries are null, and the corner checks simply run
        // twice.
        auto *bessel = Control<TRadioButton>(form, "RadioButton1");
        for (TRadioButton *alignment : {Control<TRadioButton>(form, "RadioButton2"), bessel}) {
            if (alignment)
                alignment->setChecked(true);
            // Every corner: frequency 1 and 10000 against Re 1 and the member's reMax.
            for (int f : {1, 10000})
                for (int re : {1, m.reMax}) {
                    Control<TScrollBar>(form, "ScrollBar1")->SetPosition(f);
                    Control<TScrollBar>(form, "ScrollBar2")->SetPosition(re);
                    ExpectLabelsShowWholly(form, labels,
                                           std::string(m.name) + " f " + std::to_string(f) + " Re " + std::to_string(re));
                }
        }
        // Restores the scroll bars and Butterworth, so later tests see the defaults.
        Defaults(form);
    }
}

TEST(ValueLabel, ALongTextGrowsAwayFromItsPart)
{
    QWidget window;
    window.resize(300, 100);
    // A 56 by 14 label, narrower than "1000000.00 uF" needs, so the long texts must grow it.
    const QRect designed(100, 20, 56, 14);
    const auto shown = [&](LabelPlace place, const char *text) {
        // Each call makes a new label owned by window, so every case starts from the designed
        // rect.
        auto *label = new TLabel(&window);
        label->setGeometry(designed);
        ValueLabel value(label, place);
        value.SetCaption(QString::fromLatin1(text));
        EXPECT_EQ(label->Caption(), QString::fromLatin1(text));
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->Caption())) << text;
        EXPECT_GE(label->height(), QFontMetrics(label->font()).height()) << text;
        // Growth is only sideways: the top edge never moves.
        EXPECT_EQ(label->y(), designed.y()) << text;
        return label->geometry();
    };
    // A text that fits stays where it was designed.
    EXPECT_EQ(shown(LabelPlace::LeftOf, "6.0 ohm").topLeft(), designed.topLeft());
    EXPECT_EQ(shown(LabelPlace::Below, "6.0 ohm").topLeft(), designed.topLeft());
    // Beside its part it keeps its right edge; under its part, its middle.
    const QRect left = shown(LabelPlace::LeftOf, "1000000.00 uF");
    // A LeftOf label grows leftward only, keeping its right edge next to its part.
    EXPECT_EQ(left.right(), designed.right());
    EXPECT_LT(left.left(), designed.left());
    const QRect below = shown(LabelPlace::Below, "1000000.00 uF");
    // A Below label grows on both sides around its centre. One pixel is allowed for an odd growth
    // in width.
    EXPECT_LE(std::abs(below.center().x() - designed.center().x()), 1);
    EXPECT_GT(below.width(), designed.width());
}
