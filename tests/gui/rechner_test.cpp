// The assorted calculator: the six formulas with their texts, captions and
// examples, in both decimal separators, and its errors.
#include "harness.h"

#include "platform/sysutils.h"
#include "shell/windowset.h"
#include "utilities/rechner.h"

#include <gtest/gtest.h>

namespace {

// Every formula test runs once in each separator.
const QChar kSeparators[] = {QLatin1Char('.'), QLatin1Char(',')};

// The fixture's helpers write and read texts with ',' turned into the current separator. SetUp and
// TearDown both return the shared Form33 to formula 1 and '.'.
class MiscCalcTest : public ::testing::Test {
protected:
    void SetUp() override { reset(QLatin1Char('.')); }
    void TearDown() override
    {
        reset(QLatin1Char('.'));
        Form33->Hide();
    }
    // Back to the first formula and its example in the given separator.
    static void reset(QChar separator)
    {
        SetDecimalSeparator(separator);
        Form33->RadioButton4->SetChecked(true); // writes all three fields
        // Leaving formula 1 and choosing it again makes it write and compute its example. Choosing
        // the formula already chosen runs nothing, as TheCurrentFormulaChosenAgainRunsNothing
        // shows.
        Form33->RadioButton1->SetChecked(true);
        TakeErrors();
    }
    // Texts written with ',' in the current separator.
    static QString local(const char *text) { return QString::fromUtf8(text).replace(',', DecimalSeparator()); }
    static void type(TEdit *field, const char *text) { field->SetText(local(text)); }
    // Button1 reads the operands and computes.
    static void press() { Form33->Button1->click(); }
    // Finds Form33's formula button by number, so 3 finds "RadioButton3".
    static TRadioButton *mode(int i) { return Form33->findChild<TRadioButton *>(QStringLiteral("RadioButton%1").arg(i)); }
    // The three operands come first and the result Edit3 last, in the order of the cases' lists.
    static QStringList fields()
    {
        TForm33 *f = Form33;
        return {f->Edit1->Text(), f->Edit2->Text(), f->Edit4->Text(), f->Edit3->Text()};
    }
    static QStringList captions()
    {
        TForm33 *f = Form33;
        return {f->Label1->Caption(), f->Label4->Caption(), f->Label2->Caption(), f->Label3->Caption()};
    }
};

// Qms 4.16 and Qes 0.36 give Qts 4.16 × 0.36 / 4.52 ≈ 0.331. The third operand holds 3 but stays
// hidden.
TEST_F(MiscCalcTest, StartUpComputesTheQtsExampleInEitherSeparator)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(" | ").toStdString();
    for (QChar separator : kSeparators) {
        SetDecimalSeparator(separator);
        TForm33 fresh;
        RunCreationHandler(&fresh);
        EXPECT_TRUE(TakeErrors().isEmpty()) << QString(separator).toStdString();
        EXPECT_TRUE(fresh.RadioButton1->Checked());
        EXPECT_EQ(fresh.Edit1->Text(), local("4,16"));
        EXPECT_EQ(fresh.Edit2->Text(), local("0,36"));
        EXPECT_EQ(fresh.Edit3->Text(), local("0,331"));
        EXPECT_EQ(fresh.Edit4->Text(), "3");
        EXPECT_EQ(fresh.Label1->Caption(), "Qms");
        EXPECT_EQ(fresh.Label2->Caption(), "Qes");
        EXPECT_EQ(fresh.Label3->Caption(), "Qts");
        EXPECT_TRUE(fresh.Label4->isHidden());
        EXPECT_TRUE(fresh.Edit4->isHidden());
    }
}

TEST_F(MiscCalcTest, EachFormulaWritesItsExampleAndComputesIt)
{
    struct Case {
        int mode;
        QStringList fields; // Edit1, Edit2, Edit4, result
        QStringList captions; // Label1, Label4, Label2, Label3
        bool thirdOperandShown;
    } const cases[] = {
        {2, {"0,36", "6,4", "0,33", "0,349"}, {"Vorwiderstand", "Qes ", "Re ", "Qes/neu "}, true},
        {3, {"3", "3", "0,33", "1,500"}, {" C1 ", "Qes ", " C2 ", "Summe  :"}, false},
        {4, {"3", "3", "3", "1,000"}, {"R1  ", "R2  ", "R3  ", " Summe  :"}, true},
        {5, {"3", "3", "3", "1,500"}, {"L1     :", "R2  ", "L2     :", "Summe  :"}, false},
        {6, {"100", "6,4", "3", "1406,25"}, {"C - VACmax   :", "R2  ", "Re           :", "P-max (Watt) :"}, false},
        {1, {"4,16", "0,36", "3", "0,331"}, {"Qms", "R2  ", "Qes", "Qts"}, false},
    };
    // Formula 1 comes last in the cases, so the form ends as reset leaves it.
    for (QChar separator : kSeparators) {
        reset(separator);
        for (const Case &c : cases) {
            mode(c.mode)->click();
            QStringList expected;
            for (const QString &text : c.fields)
                expected << local(text.toUtf8().constData());
            EXPECT_EQ(fields(), expected) << c.mode;
            // A hidden Label4 keeps the caption last written to it. That is why formulas 5, 6 and
            // 1 still expect formula 4's "R2  ".
            EXPECT_EQ(captions(), c.captions) << c.mode;
            EXPECT_EQ(!Form33->Edit4->isHidden(), c.thirdOperandShown) << c.mode;
            EXPECT_EQ(!Form33->Label4->isHidden(), c.thirdOperandShown) << c.mode;
        }
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Pressing rewrites each operand in its plain form: "8,0" becomes "8", "0,40" becomes "0,4" and "
// 4,16 " loses its spaces. In formula 3, 4.7 and 2.2 give 4.7 × 2.2 / 6.9 ≈ 1.499.
TEST_F(MiscCalcTest, TypedOperandsAreComputedAndRewritten)
{
    struct Case {
        int mode;
        const char *x1, *x2, *x3;
        QStringList fields;
    } const cases[] = {
        {3, "4,7", "2,2", "3", {"4,7", "2,2", "3", "1,499"}},
        {6, "50", "8,0", "3", {"50", "8", "3", "281,25"}},
        {2, "1", "6", "0,40", {"1", "6", "0,4", "0,467"}},
        {4, "2", "4", "8", {"2", "4", "8", "1,143"}},
        {1, " 4,16 ", "0,36", "3", {"4,16", "0,36", "3", "0,331"}},
    };
    for (QChar separator : kSeparators) {
        reset(separator);
        for (const Case &c : cases) {
            mode(c.mode)->click();
            type(Form33->Edit1, c.x1);
            type(Form33->Edit2, c.x2);
            type(Form33->Edit4, c.x3);
            press();
            QStringList expected;
            for (const QString &text : c.fields)
                expected << local(text.toUtf8().constData());
            EXPECT_EQ(fields(), expected) << c.mode;
        }
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Operands summing to zero fail as a division by zero, like 2 and -2 in formula 1. Two zeros fail
// as an invalid operation, like 0/0 in formula 3.
TEST_F(MiscCalcTest, ZeroDenominatorsFailAfterTheFieldsAreRewritten)
{
    struct Case {
        int mode;
        const char *x1, *x2, *x3;
        const char *error;
        const char *x1Rewritten;
    } const cases[] = {
        {1, "2,0", "-2", "3", "Floating point division by zero", "2"},
        {3, "0,0", "0", "3", "Invalid floating point operation", "0"},
        {5, "1,50", "-1,5", "3", "Floating point division by zero", "1,5"},
        {2, "1,0", "0", "0,4", "Floating point division by zero", "1"},
        {4, "0,0", "0", "5", "Invalid floating point operation", "0"},
        {6, "100,0", "0", "3", "Floating point division by zero", "100"},
    };
    for (QChar separator : kSeparators) {
        reset(separator);
        for (const Case &c : cases) {
            mode(c.mode)->click();
            // The result is read after the click, which writes the formula's own example result.
            const QString result = Form33->Edit3->Text();
            type(Form33->Edit1, c.x1);
            type(Form33->Edit2, c.x2);
            type(Form33->Edit4, c.x3);
            press();
            EXPECT_EQ(TakeErrors(), QStringList{c.error}) << c.mode;
            // The operands were rewritten before the division failed; the result stays.
            EXPECT_EQ(Form33->Edit1->Text(), local(c.x1Rewritten)) << c.mode;
            EXPECT_EQ(Form33->Edit3->Text(), result) << c.mode;
        }
    }
}

// Text in the other separator is refused with an error. The field keeps it and the result is left
// alone. The field is then set back to a valid value before the next field is tried.
TEST_F(MiscCalcTest, ABadTextIsReportedAndNothingIsWritten)
{
    for (QChar separator : kSeparators) {
        reset(separator);
        const QString other = separator == QLatin1Char('.') ? QStringLiteral("0,5") : QStringLiteral("0.5");
        for (TEdit *field : {Form33->Edit1, Form33->Edit2}) {
            const QStringList before = fields();
            field->SetText(other);
            press();
            EXPECT_EQ(TakeErrors(), QStringList{"'" + other + "' is not a valid floating point value"});
            EXPECT_EQ(field->Text(), other);
            EXPECT_EQ(Form33->Edit3->Text(), before[3]);
            field->SetText(local("4,16"));
        }
    }
}

// Formula 2 shows the third operand, so the 'x' typed there fails the press. Formulas 3, 5, 6 and
// 1 leave the 'x' in place, so each of them fails on choosing. Formula 4 writes all three operands
// and so clears it.
TEST_F(MiscCalcTest, ABadHiddenOperandFailsEveryFormulaUntilOneRewritesIt)
{
    for (QChar separator : kSeparators) {
        reset(separator);
        mode(2)->click();
        type(Form33->Edit4, "x");
        press();
        EXPECT_EQ(TakeErrors(), QStringList{"'x' is not a valid floating point value"});

        // Formula 3 hides the field, writes its texts and captions, then fails.
        mode(3)->click();
        EXPECT_EQ(TakeErrors(), QStringList{"'x' is not a valid floating point value"});
        EXPECT_TRUE(Form33->Edit4->isHidden());
        EXPECT_EQ(captions(), (QStringList{" C1 ", "Qes ", " C2 ", "Summe  :"}));
        // The result is still formula 2's example, since formula 3 never computed.
        EXPECT_EQ(fields(), (QStringList{"3", "3", "x", local("0,349")}));
        for (int m : {5, 6, 1}) {
            mode(m)->click();
            EXPECT_EQ(TakeErrors(), QStringList{"'x' is not a valid floating point value"}) << m;
        }
        // The Qts captions belong to the computation, which did not run.
        EXPECT_EQ(captions(), (QStringList{"C - VACmax   :", "Qes ", "Re           :", "P-max (Watt) :"}));

        mode(4)->click();
        EXPECT_TRUE(TakeErrors().isEmpty());
        // With the 'x' replaced, formula 4 computes three 3s in parallel to 1.000.
        EXPECT_EQ(fields(), (QStringList{"3", "3", "3", local("1,000")}));
    }
}

TEST_F(MiscCalcTest, TheCurrentFormulaChosenAgainRunsNothing)
{
    // The typed 2 is neither rewritten nor computed, because RadioButton1 is already the current
    // formula.
    type(Form33->Edit1, "2");
    Form33->RadioButton1->click();
    EXPECT_EQ(Form33->Edit1->Text(), "2");
    EXPECT_EQ(Form33->Edit3->Text(), "0.331");
}

TEST_F(MiscCalcTest, CloseOnlyHides)
{
    Form33->Show();
    // Button2 hides the window, and the computed result is kept.
    Form33->Button2->click();
    EXPECT_FALSE(Form33->isVisible());
    EXPECT_EQ(Form33->Edit3->Text(), "0.331");
}

} // namespace
