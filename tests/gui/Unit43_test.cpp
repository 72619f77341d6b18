// The LED series resistor window: colours, storing fields, write order, errors.
#include "harness.h"

#include "platform/sysutils.h"
#include "shown_text.h"
#include "shell/windowset.h"
#include "utilities/Unit43.h"

#include <gtest/gtest.h>

namespace {

class LedTest : public ::testing::Test {
protected:
    // SetUp picks red with RadioButton2, writes the forward voltage, supply and current into Edit1
    // to Edit3, and clicks Button1 so that Edit4 and Edit5 hold the results for those inputs.
    // TakeErrors then empties the error list, so each test sees only its own errors. Tests that
    // loop over both separators call SetUp again at the start of each pass, so the second pass
    // starts from the same state.
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        TForm43 *f = Form43;
        f->RadioButton2->SetChecked(true);
        f->Edit1->SetText(QStringLiteral("1.6"));
        f->Edit2->SetText(QStringLiteral("12"));
        f->Edit3->SetText(QStringLiteral("20"));
        f->Button1->Click();
        TakeErrors();
    }
    void TearDown() override
    {
        // Restored here so that a test that fails midway under ',' does not leave the next test
        // with the wrong separator.
        SetDecimalSeparator(QLatin1Char('.'));
        TakeErrors();
    }
    // A keystroke by the user: an error goes to the error box.
    static void type(TEdit *field, const QString &text)
    {
        // The text is set from inside RunFromEventLoop, not directly, so that a failure in the
        // field's change handler lands in the error box, where TakeErrors finds it.
        RunFromEventLoop([&] { field->SetText(text); });
    }
    // The user's click on Button1, the calculate button, which computes from the fields' current
    // texts.
    static void press() { Form43->Button1->click(); }
    static QStringList fields()
    {
        // Forward voltage, supply, current in mA, resistor and power, in that order. With the
        // defaults: (12 − 1.6) / 0.020 = 520 and (12 − 1.6) × 0.020 = 0.208.
        TForm43 *f = Form43;
        return {f->Edit1->Text(), f->Edit2->Text(), f->Edit3->Text(), f->Edit4->Text(), f->Edit5->Text()};
    }
    // Texts written with '.' in the current separator.
    static QStringList local(QStringList texts)
    {
        // Every '.' is replaced, so "0.208" becomes "0,208" under ','; a text without '.', such as
        // "520", is left as it is.
        for (QString &text : texts)
            text.replace(QLatin1Char('.'), DecimalSeparator());
        return texts;
    }
    static TRadioButton *colour(int i)
    {
        // Looks the button up by object name, so colour(3) is RadioButton3; a number with no such
        // button gives null.
        return Form43->findChild<TRadioButton *>(QStringLiteral("RadioButton%1").arg(i));
    }
};

TEST_F(LedTest, StartUpShowsRedAtTwelveVoltsAndTwentyMilliamperes)
{
    // StartupErrors holds what went wrong while the program started, before any test ran.
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(" | ").toStdString();
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        // A window of its own for each separator, so the shared Form43 is not touched, and
        // creation's formatting is checked under both separators.
        TForm43 fresh;
        RunCreationHandler(&fresh);
        EXPECT_TRUE(TakeErrors().isEmpty());
        EXPECT_TRUE(fresh.RadioButton2->Checked());
        EXPECT_EQ((QStringList{fresh.Edit1->Text(), fresh.Edit2->Text(), fresh.Edit3->Text(),
                               fresh.Edit4->Text(), fresh.Edit5->Text()}),
                  local({"1.6", "12", "20", "520", "0.208"}));
    }
}

TEST_F(LedTest, EachColourSetsItsVoltageAndComputes)
{
    // The list ends with button 2 so that each pass starts on red, and every click in it changes
    // the checked button. A click on the button that is already checked computes nothing. Colour
    // 6, for example: (12 − 4) / 0.020 = 400 and 8 × 0.020 = 0.16.
    struct Case {
        int button;
        QStringList fields;
    } const cases[] = {
        {1, {"1.5", "12", "20", "525", "0.21"}},  {3, {"2.1", "12", "20", "495", "0.198"}},
        {4, {"2.2", "12", "20", "490", "0.196"}}, {5, {"2.9", "12", "20", "455", "0.182"}},
        {6, {"4", "12", "20", "400", "0.16"}},    {2, {"1.6", "12", "20", "520", "0.208"}},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        for (const Case &c : cases) {
            colour(c.button)->click();
            EXPECT_EQ(fields(), local(c.fields)) << c.button;
        }
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(LedTest, TypedSupplyAndCurrentTakeEffectAtTheNextColourOrCalculate)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        // Each pass starts from red at 12 V and 20 mA.
        SetUp();
        SetDecimalSeparator(separator);
        type(Form43->Edit2, "5");
        type(Form43->Edit3, "15");
        // Typing alone computes nothing: the resistor still shows the default 520.
        EXPECT_EQ(Form43->Edit4->Text(), "520");
        colour(3)->click();
        // (5 − 2.1) / 0.015 = 193.333…, cut to the width shown, and 2.9 × 0.015 = 0.0435.
        EXPECT_EQ(fields(), local({"2.1", "5", "15", "193.333333333333", "0.0435"}));

        // Each field is rewritten in the general form.
        type(Form43->Edit2, local({"12.0"})[0]);
        type(Form43->Edit3, local({"020"})[0]);
        type(Form43->Edit1, local({"2.50"})[0]);
        press();
        // "12.0", "020" and "2.50" come back as "12", "20" and "2.5". The results are (12 − 2.5) /
        // 0.020 = 475 and 9.5 × 0.020 = 0.19.
        EXPECT_EQ(fields(), local({"2.5", "12", "20", "475", "0.19"}));
        // A supply below the forward voltage: negative, shown as such.
        type(Form43->Edit2, "3");
        colour(6)->click();
        // (3 − 4) / 0.020 = −50 and −1 × 0.020 = −0.02.
        EXPECT_EQ(fields(), local({"4", "3", "20", "-50", "-0.02"}));
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(LedTest, AResistorWiderThanItsFieldIsShownFromItsFirstDigit)
{
    type(Form43->Edit2, "5");
    type(Form43->Edit3, "15");
    colour(3)->click();
    // ASSERT, so that the display check runs only when the field really holds the long text.
    ASSERT_EQ(Form43->Edit4->Text(), "193.333333333333");
    EXPECT_TRUE(ShowsItsTextFromTheStart(Form43->Edit4));
}

TEST_F(LedTest, ChoosingTheCheckedColourAgainKeepsATypedVoltage)
{
    type(Form43->Edit1, "2");
    colour(2)->click(); // already checked: nothing runs
    // Edit1 keeps the typed "2", but the results are still those for 1.6 V.
    EXPECT_EQ(fields(), (QStringList{"2", "12", "20", "520", "0.208"}));
    press();
    // (12 − 2) / 0.020 = 500 and 10 × 0.020 = 0.2.
    EXPECT_EQ(fields(), (QStringList{"2", "12", "20", "500", "0.2"}));
    colour(3)->click();
    // A new colour overwrites the typed voltage with its own 2.1 V.
    EXPECT_EQ(fields(), (QStringList{"2.1", "12", "20", "495", "0.198"}));
}

TEST_F(LedTest, BadTextIsReportedAtTheKeystrokeAndTheLastNumberStays)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetUp();
        SetDecimalSeparator(separator);
        // The same number written with the other separator, which is not a number under the
        // current one.
        const QString other = separator == QLatin1Char('.') ? QStringLiteral("2,5") : QStringLiteral("2.5");
        const std::pair<TEdit *, QString> cases[] = {
            {Form43->Edit1, other}, {Form43->Edit2, ""}, {Form43->Edit3, "-"}};
        for (const auto &[field, text] : cases) {
            type(field, text);
            EXPECT_EQ(TakeErrors(), QStringList{"'" + text + "' is not a valid floating point value"});
            // The field keeps the bad text as typed; only the stored number stays.
            EXPECT_EQ(field->Text(), text);
        }
        press();
        EXPECT_TRUE(TakeErrors().isEmpty());
        // Calculate uses the last valid numbers, which are the defaults, so the results are
        // unchanged.
        EXPECT_EQ(fields(), local({"1.6", "12", "20", "520", "0.208"}));
    }
}

TEST_F(LedTest, NoCurrentStopsAfterTheVoltageIsRewritten)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetUp();
        SetDecimalSeparator(separator);
        const QStringList before = fields();
        const QStringList typed = local({"2.50", "12.0", "0.0"});
        type(Form43->Edit1, typed[0]);
        type(Form43->Edit2, typed[1]);
        type(Form43->Edit3, typed[2]);
        press();
        EXPECT_EQ(TakeErrors(), QStringList{"Floating point division by zero"});
        // The voltage field has been rewritten as "2.5" before the division stops; supply and
        // current keep their typed texts, and the resistor and power keep their earlier values.
        EXPECT_EQ(fields(), (QStringList{local({"2.5"})[0], typed[1], typed[2], before[3], before[4]}));
        // With the forward voltage equal to the supply, 0 / 0.
        type(Form43->Edit1, "12");
        press();
        EXPECT_EQ(TakeErrors(), QStringList{"Invalid floating point operation"});
    }
}

} // namespace
