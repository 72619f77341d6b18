// The box with a series high-pass capacitor.
#include "harness.h"

#include "enclosures/ghp.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class HighpassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The driver fields are filled in '.' form. The box starts ticked, and the volume starts
        // at 25 litres with the scroll bar at 12600.
        useSeparator(QLatin1Char('.'));
        TForm11 *f = Form11;
        f->CheckBox1->SetChecked(true);
        f->ScrollBar1->SetPosition(12600);
        f->Edit5->SetText(QStringLiteral("25"));
        f->Button1->Click();
        TakeErrors();
    }
    void TearDown() override
    {
        // The separator is set back to '.' because some tests switch it to ','.
        SetDecimalSeparator(QLatin1Char('.'));
        TakeErrors();
    }
    // The driver fields in the given separator.
    static void useSeparator(QChar separator)
    {
        SetDecimalSeparator(separator);
        TForm11 *f = Form11;
        // The same default values are written with the requested separator, so they still parse
        // under that separator.
        const auto number = [separator](const char *text) {
            return QString::fromLatin1(text).replace(QLatin1Char('.'), separator);
        };
        f->Edit1->SetText(number("0.43"));
        f->Edit2->SetText(number("33"));
        f->Edit3->SetText(number("5.8"));
        f->Edit4->SetText(number("39"));
        f->Edit9->SetText(number("1.1"));
        f->Edit6->SetText(number("100"));
    }
    static QStringList results()
    {
        TForm11 *f = Form11;
        // These are the capacitor, Re, the capacitor line, f-3, Qtc and the voltage, in that
        // order.
        return {f->Label6->Caption(), f->Label8->Caption(), f->Label9->Caption(),
                f->Label10->Caption(), f->Label11->Caption(), f->Label14->Caption()};
    }
};

TEST_F(HighpassTest, DefaultsWithAndWithoutTheFivePercent)
{
    EXPECT_EQ(results(), (QStringList{"  625 uF", "Re= 5.8", "Value of highpasscapacitor =  625 uF",
                                      "f-3 (for GHP)     =     51 Hz", "Qtc                : 0.722 ",
                                      " VDC  >  96 Volt"}));
    // Unticking the five percent lowers the capacitor from 625 to 595 uF and raises f-3 from 51 to
    // 54 Hz. The voltage stays the same.
    Form11->CheckBox1->click();
    EXPECT_EQ(results(), (QStringList{"  595 uF", "Re= 5.8", "Value of highpasscapacitor =  595 uF",
                                      "f-3 (for GHP)     =     54 Hz", "Qtc                : 0.688 ",
                                      " VDC  >  96 Volt"}));
}

TEST_F(HighpassTest, ScrollBarRunsBackwardsFrom150To1Litre)
{
    // Every position in these tests fits volume = (15100 - position) / 100. For example, (15100 -
    // 100) / 100 = 150 litres and (15100 - 15000) / 100 = 1 litre.
    Form11->ScrollBar1->SetPosition(100);
    EXPECT_EQ(Form11->Edit5->Text(), " 150.0");
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.507 ");
    Form11->ScrollBar1->SetPosition(15000);
    EXPECT_EQ(Form11->Edit5->Text(), " 1.0");
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 2.856 ");
    useSeparator(QLatin1Char(','));
    // Under ',' the volume text uses ',' as well.
    Form11->ScrollBar1->SetPosition(14990);
    EXPECT_EQ(Form11->Edit5->Text(), " 1,1");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HighpassTest, AVolumeBetweenTwoTenthsIsComputedAsTheScrollBarGivesIt)
{
    // Position 14995 is 1.05 litres; the field shows it rounded, and the
    // rounded text must not take the scroll bar's place in the calculation.
    struct Case {
        int position;
        const char *shown, *qtc;
    };
    // 14995 and 14990 both show " 1.1" but give different Qtc. The third case changes only the
    // bar, not the text, so its 2.788 must come from the bar's 1.05 litres.
    const Case cases[] = {
        {14995, " 1.1", "Qtc                : 2.788 "}, // from 25 litres: the text changes
        {14990, " 1.1", "Qtc                : 2.726 "}, // the same text: 1.1 litres
        {14995, " 1.1", "Qtc                : 2.788 "}, // the same text: 1.05 litres
    };
    for (const Case &c : cases) {
        Form11->ScrollBar1->SetPosition(c.position);
        EXPECT_EQ(Form11->Edit5->Text(), c.shown) << c.position;
        EXPECT_EQ(Form11->Label11->Caption(), c.qtc) << c.position;
        Form11->Button1->Click();
        // Calculate keeps the bar's volume instead of rereading the rounded text.
        EXPECT_EQ(Form11->Label11->Caption(), c.qtc) << c.position << " after calculate";
    }
}

TEST_F(HighpassTest, AVolumeWrittenIntoTheFieldEntersTheCalculation)
{
    // A typed volume recalculates at once and leaves the scroll bar where it was.
    Form11->Edit5->SetText(QStringLiteral("49"));
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.605 ");
    EXPECT_EQ(Form11->ScrollBar1->Position(), 12600);
    Form11->Button1->Click();
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.605 ");
    // The scroll bar sets the volume again whenever it moves.
    Form11->ScrollBar1->SetPosition(12000);
    EXPECT_EQ(Form11->Edit5->Text(), " 31.0");
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0.678 ");

    useSeparator(QLatin1Char(','));
    // With ',' as the separator, both the typed volume and the Qtc shown use ','.
    Form11->Edit5->SetText(QStringLiteral("49,0"));
    EXPECT_EQ(Form11->Label11->Caption(), "Qtc                : 0,605 ");
}

TEST_F(HighpassTest, ZeroQtsIsComputedAsOneTenth)
{
    // A Qts of 0 gives no error and is computed as one tenth, which makes 138 uF and 231 Hz.
    Form11->Edit1->SetText(QStringLiteral("0"));
    Form11->Button1->click();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form11->Label6->Caption(), "  138 uF");
    EXPECT_EQ(Form11->Label10->Caption(), "f-3 (for GHP)     =    231 Hz");
}

TEST_F(HighpassTest, BadFieldsStopTheCalculationWithoutTouchingTheResults)
{
    struct Case {
        // Each case names its field through a member pointer, so one loop can change a different
        // edit in each case.
        TEdit *TForm11::*field;
        const char *text, *error;
    };
    const Case cases[] = {
        {&TForm11::Edit9, "1,1x", "'1,1x' is not a valid floating point value"},
        {&TForm11::Edit2, "abc", "'abc' is not a valid floating point value"},
        {&TForm11::Edit2, "0", "Floating point division by zero"},
        {&TForm11::Edit3, "0", "Floating point division by zero"},
        {&TForm11::Edit9, "0.1", "Floating point division by zero"},
        {&TForm11::Edit6, "-100", "Invalid floating point operation"},
        {&TForm11::Edit4, "-100", "Invalid floating point operation"},
    };
    // The results must not change in any case, because every failing calculate stops before
    // writing them.
    const QStringList before = results();
    for (const Case &c : cases) {
        TEdit *edit = Form11->*c.field;
        const QString old = edit->Text();
        edit->SetText(QString::fromLatin1(c.text));
        Form11->Button1->click();
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromLatin1(c.error)}) << c.text;
        EXPECT_EQ(results(), before) << c.text;
        // The old text is put back so that each case fails only on its own field.
        edit->SetText(old);
    }
}

} // namespace
