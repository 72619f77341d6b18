// The transmission-line window: defaults, the stored fields, the Qts warning,
// "calculate" and its faults.
#include "harness.h"

#include "enclosures/tml.h"
#include "enclosures/transhlp.h"
#include "platform/schematic.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QString Warning = QStringLiteral("Achtung: Treiber unbrauchbar, da Qts zu klein !!!");

// SetUp re-runs FormCreate on the shared Form9, so each test starts from the default fields and
// results. TearDown restores the dot separator that some tests change and hides the window and its
// help page.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        Form9->FormCreate();
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        Form9->Hide();
        Form39->Hide();
        TakeErrors();
    }
    // As the user types: an error goes to the error box.
    static void typeIn(TEdit *field, const char *text)
    {
        // Selecting all and then inserting replaces the whole text in one edit, so each call
        // yields at most one conversion message.
        field->selectAll();
        field->insert(QString::fromUtf8(text));
    }
    static QStringList results(const TForm9 *f = Form9)
    {
        return {f->Label5->Caption(), f->Label6->Caption(), f->Label7->Caption(), f->Label8->Caption()};
    }
    // The expected lines contain dots only as decimal points, so replacing each dot gives the
    // comma form.
    static QStringList defaultResults(QChar separator)
    {
        // These lines belong to the fields 20, 280, 0.6 and 30. As numbers, 484.0 is 22.0 squared
        // and 161.3 is a third of it.
        QStringList lines{"Linelength             L                 =    233.3 cm",
                          "Inner width            b                 =     22.0 cm",
                          "Profile at the beginning    Aa         =    484.0 qcm",
                          "Profile at the end          Aoe       =    161.3 qcm"};
        for (QString &line : lines)
            line.replace(QLatin1Char('.'), separator);
        return lines;
    }
};

TEST_F(LineTest, CreationShowsTheDefaultsInBothSeparators)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(QLatin1Char('|')).toStdString();
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        // A local TForm9 built after the separator change shows how creation formats, without
        // touching the shared Form9.
        TForm9 fresh;
        fresh.FormCreate();
        EXPECT_EQ(results(&fresh), defaultResults(separator));
        const QString qts = separator == QLatin1Char('.') ? QStringLiteral("0.6") : QStringLiteral("0,6");
        EXPECT_EQ((QStringList{fresh.Edit1->Text(), fresh.Edit2->Text(), fresh.Edit3->Text(), fresh.Edit4->Text()}),
                  (QStringList{"20", "280", qts, "30"}));
        // Qts 0.6 is above the warning limit, so the warning caption starts empty.
        EXPECT_EQ(fresh.Label9->Caption(), "");
        EXPECT_FALSE(fresh.isVisible());
    }
}

TEST_F(LineTest, TypedValuesWaitForCalculate)
{
    typeIn(Form9->Edit2, "300");
    typeIn(Form9->Edit4, "40");
    // Typing changes no result line; only Button2 recomputes.
    EXPECT_EQ(results(), defaultResults('.'));
    Form9->Button2->click();
    EXPECT_EQ(Form9->Label5->Caption(), "Linelength             L                 =    187.5 cm");

    SetDecimalSeparator(QLatin1Char(','));
    // With the comma separator the field takes '25,5'. The width 28,1 is 1.1 times it, just as 20
    // gives 22.0 and 30 gives 33.0.
    typeIn(Form9->Edit1, "25,5");
    Form9->Button2->click();
    EXPECT_EQ(Form9->Label6->Caption(), "Inner width            b                 =     28,1 cm");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(LineTest, QtsWarningFollowsTheFieldAtOnce)
{
    struct Case {
        QChar separator;
        const char *typed;
        bool warns;
    };
    // The limit lies between 0.44 and 0.45 with either separator. -1 warns, and ' 0.7 ' with
    // spaces is accepted without a message.
    const Case cases[] = {{'.', "0.44", true}, {'.', "0.45", false}, {',', "0,3", true},
                          {',', "0,5", false}, {'.', "-1", true},   {'.', " 0.7 ", false}};
    for (const Case &c : cases) {
        SetDecimalSeparator(c.separator);
        typeIn(Form9->Edit3, c.typed);
        EXPECT_EQ(Form9->Label9->Caption(), c.warns ? Warning : QString()) << c.typed;
        // The warning follows at once, but the result lines keep the defaults until a calculate.
        EXPECT_EQ(results(), defaultResults('.')) << c.typed;
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(LineTest, TextThatIsNoNumberKeepsTheStoredValueAndTheWarning)
{
    // Qts 0.4 sets the warning first, so the caption check after the loop shows that a rejected
    // '.' keeps the stored 0.4 and its warning.
    typeIn(Form9->Edit3, "0.4");
    const struct {
        TEdit *field;
        const char *typed;
    } cases[] = {{Form9->Edit1, ""}, {Form9->Edit2, "2x"}, {Form9->Edit3, "."}, {Form9->Edit4, "-"}};
    for (const auto &c : cases) {
        typeIn(c.field, c.typed);
        EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'%1' is not a valid floating point value")
                                                .arg(QString::fromUtf8(c.typed))});
    }
    EXPECT_EQ(Form9->Label9->Caption(), Warning);
    Form9->Button2->click(); // computes with 20, 280 and 30
    EXPECT_EQ(results(), defaultResults('.'));
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(LineTest, ZeroFsFailsAtTheLengthAndRewritesNoLine)
{
    typeIn(Form9->Edit1, "30");
    typeIn(Form9->Edit4, "0");
    Form9->Button2->click();
    EXPECT_EQ(TakeErrors(), QStringList{"Floating point division by zero"});
    // Edit1 at 30 would make the width 33.0, yet all four lines keep their defaults. The division
    // by zero in the length stops the update before any line is written.
    EXPECT_EQ(results(), defaultResults('.'));
    typeIn(Form9->Edit4, "30");
    Form9->Button2->click();
    // With Fs back at 30, the stored 30 from Edit1 takes effect.
    EXPECT_EQ(Form9->Label6->Caption(), "Inner width            b                 =     33.0 cm");
}

// The sketch's fixed captions stand on clear paper.
TEST_F(LineTest, SketchLeavesItsCaptionsClear)
{
    const QImage picture = Form9->Image1->Picture();
    ASSERT_EQ(picture.size(), Form9->Image1->size());
    // OR-ing 0xff000000 sets the alpha byte, so only the colour is compared with white.
    for (const TLabel *label : {Form9->Label10, Form9->Label11}) {
        // The label's rectangle is moved into the image's coordinates before its pixels are read.
        const QRect under = label->geometry().translated(-Form9->Image1->pos());
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                ASSERT_EQ(picture.pixel(x, y) | 0xff000000u, clWhite) << label->Caption().toStdString() << " at " << x << "," << y;
    }
}

// The caption's arrow ends in the damping layer that lines the roof, not on
// the roof board above it.
TEST_F(LineTest, MaterialArrowEndsInTheDampingLayer)
{
    const QImage picture = Form9->Image1->Picture();
    const QRect label = Form9->Label10->geometry().translated(-Form9->Image1->pos());
    const QColor wood = SchematicStyle::Sketch().wood;
    // Counts dark pixels (grey below 60) four to eight rows under the board's lowest wood, column
    // by column. Columns with no wood add nothing, because of the roof >= 0 guard.
    int inkInLayer = 0;
    for (int x = label.left(); x <= label.right(); ++x) {
        int roof = -1; // the roof board's lowest wood in this column
        // The search runs from just below the label down to the image's middle row and keeps the
        // last wood row it finds.
        for (int y = label.bottom() + 1; y < picture.height() / 2; ++y)
            if (picture.pixelColor(x, y) == wood)
                roof = y;
        // Below the board's sloping edge lies the grey pattern of the layer.
        for (int y = roof + 4; roof >= 0 && y <= roof + 8; ++y)
            inkInLayer += qGray(picture.pixel(x, y)) < 60;
    }
    EXPECT_GT(inkInLayer, 0);
}

TEST_F(LineTest, CloseHidesAndHelpShowsThePage)
{
    Form9->Show();
    Form9->Hilfe1->trigger();
    EXPECT_TRUE(Form39->isVisible());
    // The help page opens with a client area of 567 by 173.
    EXPECT_EQ(Form39->ClientWidth(), 567);
    EXPECT_EQ(Form39->ClientHeight(), 173);
    Form9->Button1->click();
    EXPECT_FALSE(Form9->isVisible());
    EXPECT_TRUE(Form39->isVisible()); // the page is closed on its own
}

} // namespace
