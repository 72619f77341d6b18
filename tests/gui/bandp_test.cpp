// The bandpass window: defaults, scroll bars, the stored driver fields with
// their limits, and the faults.
#include "harness.h"

#include "enclosures/bandp.h"
#include "enclosures/bphlp.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class BandpassTest : public ::testing::Test {
protected:
    // The reset is kept apart from SetUp, so that a test can return to the created state between
    // its cases.
    void SetUp() override { reset(); }
    // The window as created, on the scroll bars and in the fields.
    static void reset()
    {
        SetDecimalSeparator(QLatin1Char('.'));
        TForm7 *f = Form7;
        // ScrollBar1 is shown as is, ScrollBar2 in tenths (1230 is 123.0), and ScrollBar3 in
        // tenths of the chamber factor (10 is 1.0).
        f->ScrollBar1->SetPosition(30);
        f->ScrollBar2->SetPosition(1230);
        f->ScrollBar3->SetPosition(10);
        // The fields only store their numbers, so Button2's Click is what computes the results
        // from them.
        for (const auto &[field, text] : defaultDriver())
            field->SetText(text);
        f->Button2->Click();
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        Form7->Hide();
        Form31->Hide();
        TakeErrors();
    }
    static QList<std::pair<TEdit *, QString>> defaultDriver()
    {
        return {{Form7->Edit3, "4.8"}, {Form7->Edit4, "111"}, {Form7->Edit5, "33"}, {Form7->Edit6, "0.444"},
                {Form7->Edit7, "500"}};
    }
    // As the user types: an error goes to the error box.
    static void typeIn(TEdit *field, const QString &text)
    {
        // Selecting all and then inserting replaces the whole text, as typing over a selection
        // would.
        field->selectAll();
        field->insert(text);
    }
    // The nine result lines in the order the window writes them.
    static QStringList results(const TForm7 *f = Form7)
    {
        // Label16 and Label17 are not among them: the ninth line is Label18.
        return {f->Label8->Caption(),  f->Label9->Caption(),  f->Label10->Caption(),
                f->Label11->Caption(), f->Label12->Caption(), f->Label13->Caption(),
                f->Label14->Caption(), f->Label15->Caption(), f->Label18->Caption()};
    }
    static QStringList lines(const QStringList &values, QChar separator)
    {
        // Each value is padded to width 10 on the left. The separator is swapped in before
        // padding, so the width is the same under both separators.
        const char *patterns[] = {"VB1                                 :  %1 ltr",
                                  "VB2                                 :  %1 ltr",
                                  "Resonatorlength L                 :  %1 cm",
                                  "Tuningfrequency                  :  %1 Hz",
                                  "SPL gain                              :  %1 db",
                                  "Qtc                                        :    %1 ",
                                  "f -3db  high                           :  %1 Hz",
                                  "Highpasscapacitor               :  %1 uF",
                                  "Ripple                                  :  %1 db"};
        QStringList out;
        for (int i = 0; i < values.size(); ++i) {
            QString value = values[i];
            value.replace(QLatin1Char('.'), separator);
            out << QString::fromLatin1(patterns[i]).arg(value, 10);
        }
        return out;
    }
    static const QStringList &defaultValues()
    {
        // Built once; the results of the created window and of the reset.
        static const QStringList values{"62.2", "43.8", "17.6", "77", "0.9", "0.707", "198", "740", "19"};
        return values;
    }
};

TEST_F(BandpassTest, CreationShowsTheDefaultsInTheFieldFormats)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(QLatin1Char('|')).toStdString();
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        TForm7 fresh;
        fresh.FormCreate();
        EXPECT_EQ(results(&fresh), lines(defaultValues(), separator));
        const QStringList fields{fresh.Edit1->Text(), fresh.Edit2->Text(), fresh.Edit3->Text(),
                                 fresh.Edit4->Text(), fresh.Edit5->Text(), fresh.Edit6->Text(),
                                 fresh.Edit7->Text()};
        // The fields are right-aligned to width 10, and the bar's field shows one decimal: 1230
        // becomes "     123.0".
        QStringList expected{"        30", "     123.0", "       4.8", "       111",
                             "        33", "     0.444", "       500"};
        for (QString &text : expected)
            text.replace(QLatin1Char('.'), separator);
        EXPECT_EQ(fields, expected);
        // The fields' own change handlers read the blanks-led texts back.
        fresh.Button2->Click();
        EXPECT_EQ(results(&fresh), lines(defaultValues(), separator));
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(BandpassTest, KnownBoxesUnderBothSeparators)
{
    struct Case {
        const char *what;
        int chamber;
        const char *vas, *fs, *qts;
        QStringList values; // empty entries are not compared
        const char *vasShown, *fsShown, *qtsShown;
    };
    // A driver value outside its range is changed in the field as it is typed: VAS 1500 becomes
    // 999, FS 80 becomes 70, Qts 1 becomes 0.99. Qts 0 stays 0 in the field but is computed as
    // 0.01.
    const Case cases[] = {
        {"chamber factor 0.1", 1, "111", "33", "0.444",
         {"", "437.6", "", "", "", "0.224", "", "", ""}, "111", "33", "0.444"},
        {"chamber factor 3.0", 30, "111", "33", "0.444",
         {"", "14.6", "", "", "", "1.225", "", "", ""}, "111", "33", "0.444"},
        {"chamber factor 3.0 for another driver", 30, "60", "25", "0.3",
         {"", "", "", "", "", "1.225", "", "", ""}, "60", "25", "0.3"},
        {"VAS 999", 10, "999", "33", "0.444",
         {"559.9", "393.9", "-6.9", "77", "", "0.707", "198", "740", "19"}, "999", "33", "0.444"},
        {"VAS above 999 is limited", 10, "1500", "33", "0.444",
         {"559.9", "393.9", "-6.9", "", "", "", "", "", ""}, "999", "33", "0.444"},
        {"Qts 0 is computed as 0.01", 10, "111", "33", "0",
         {"", "0.0", "", "", "", "0.707", "", "", ""}, "111", "33", "0"},
        {"Qts 1 becomes 0.99", 10, "111", "33", "1",
         {"", "", "", "", "", "0.707", "", "", ""}, "111", "33", "0.99"},
        {"FS 80 becomes 70", 10, "111", "80", "0.444",
         {"5150.5", "", "", "80", "", "", "", "", ""}, "111", "70", "0.444"},
    };
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        const auto local = [separator](const char *text) {
            return QString::fromLatin1(text).replace(QLatin1Char('.'), separator);
        };
        for (const Case &c : cases) {
            // Every failure inside the case is labelled with its name and separator.
            SCOPED_TRACE(std::string(c.what) + " with '" + char(separator.unicode()) + "'");
            // Positions 1, 30 and 10 are chamber factors 0.1, 3.0 and 1.0.
            Form7->ScrollBar3->SetPosition(c.chamber);
            typeIn(Form7->Edit4, local(c.vas));
            typeIn(Form7->Edit5, local(c.fs));
            typeIn(Form7->Edit6, local(c.qts));
            // The limits apply at typing time, before any computation.
            EXPECT_EQ(Form7->Edit4->Text(), local(c.vasShown));
            EXPECT_EQ(Form7->Edit5->Text(), local(c.fsShown));
            EXPECT_EQ(Form7->Edit6->Text(), local(c.qtsShown));
            Form7->Button2->click();
            const QStringList shown = results();
            const QStringList expected = lines(c.values, separator);
            // Only the lines that a case names are compared; the others depend on values it does
            // not fix.
            for (int i = 0; i < c.values.size(); ++i)
                if (!c.values[i].isEmpty()) {
                    EXPECT_EQ(shown[i], expected[i]);
                }
            // None of the limited or odd values may raise an error.
            EXPECT_TRUE(TakeErrors().isEmpty());
        }
    }
}

TEST_F(BandpassTest, ScrollBarsShowTheirValueAndRecompute)
{
    TForm7 *f = Form7;
    f->ScrollBar2->SetPosition(10);
    // Position 10 is 1.0 in tenths, padded to width 10.
    EXPECT_EQ(f->Edit2->Text(), "       1.0");
    f->ScrollBar2->SetPosition(9000);
    EXPECT_EQ(f->Edit2->Text(), "     900.0");
    // Only the resonator line is compared after the move to 900.0.
    EXPECT_NE(results()[2], lines(defaultValues(), '.')[2]); // the resonator follows
    SetDecimalSeparator(QLatin1Char(','));
    f->ScrollBar2->SetPosition(1231);
    EXPECT_EQ(f->Edit2->Text(), "     123,1");
    f->ScrollBar1->SetPosition(40);
    EXPECT_EQ(f->Edit1->Text(), "        40");
    EXPECT_EQ(results()[0], "VB1                                 :        36,0 ltr");
    f->ScrollBar3->SetPosition(20);
    // Chamber factor 2.0 at fl 40 and 123.1.
    EXPECT_EQ(results()[5], "Qtc                                        :         1,000 ");
}

TEST_F(BandpassTest, LargeStepsOfTheScrollBars)
{
    // A click beside the thumb: 1 Hz, 1.0 cm² of resonator, a tenth of the
    // chamber factor.
    struct Case {
        TScrollBar *bar;
        int after;
        TEdit *field;
        const char *shown;
    };
    // One page step is one position on each bar. ScrollBar3 has no field to check.
    const Case cases[] = {{Form7->ScrollBar1, 31, Form7->Edit1, "        31"},
                          {Form7->ScrollBar2, 1240, Form7->Edit2, "     124.0"},
                          {Form7->ScrollBar3, 11, nullptr, nullptr}};
    for (const Case &c : cases) {
        PageDown(c.bar);
        EXPECT_EQ(c.bar->Position(), c.after) << c.bar->objectName().toStdString();
        if (c.field) {
            EXPECT_EQ(c.field->Text(), c.shown);
        }
    }
    // The Qtc after all three steps taken together.
    EXPECT_EQ(results()[5], "Qtc                                        :         0.742 ");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(BandpassTest, DriverFieldsOnlyStoreUntilTheNextComputation)
{
    const QStringList before = results();
    typeIn(Form7->Edit3, "8");
    typeIn(Form7->Edit4, "60");
    typeIn(Form7->Edit7, "300");
    // Typing alone rewrites no result line.
    EXPECT_EQ(results(), before);
    Form7->ScrollBar3->SetPosition(11); // any computation takes them
    EXPECT_EQ(results()[0], "VB1                                 :        33.6 ltr");
    EXPECT_EQ(results()[7], "Highpasscapacitor               :         444 uF");
}

TEST_F(BandpassTest, TextThatIsNoNumberKeepsTheStoredValue)
{
    for (const auto &[field, text] : defaultDriver()) {
        // Each of these, "1,5" included under '.', must be refused with its own text in the
        // message.
        for (const char *typed : {"", "-", "12a", "1,5"}) {
            typeIn(field, QString::fromLatin1(typed));
            EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'%1' is not a valid floating point value")
                                                    .arg(QString::fromLatin1(typed))});
        }
    }
    Form7->Button2->click();
    // Calculate gives the default results, so none of the twenty refused texts replaced a stored
    // value.
    EXPECT_EQ(results(), lines(defaultValues(), '.'));
}

TEST_F(BandpassTest, FaultsStopBeforeAnyLineIsRewritten)
{
    struct Case {
        const char *what;
        int fl;
        const char *re, *vas, *fs;
        const char *error;
    };
    // Each driver is typed and the fl bar is dragged before the calculation, so the fault can come
    // from either step.
    const Case cases[] = {
        {"FS 70 with fl 18: VB1 negative", 18, "4.8", "111", "70", "Invalid floating point operation"},
        {"Re 0", 30, "0", "111", "33", "Floating point division by zero"},
        {"FS 0", 30, "4.8", "111", "0", "Floating point division by zero"},
        {"VAS 0", 30, "4.8", "0", "33", "Invalid floating point operation"},
    };
    for (const Case &c : cases) {
        // Back to the created window for each case, so no case inherits another's driver.
        reset();
        typeIn(Form7->Edit3, QString::fromLatin1(c.re));
        typeIn(Form7->Edit4, QString::fromLatin1(c.vas));
        typeIn(Form7->Edit5, QString::fromLatin1(c.fs));
        const QStringList before = results();
        // The drag itself may compute and fail as well, which is why every collected error is
        // compared, not just one.
        DragThumb(Form7->ScrollBar1, c.fl); // as the user moves it
        Form7->Button2->click();
        const QStringList errors = TakeErrors();
        EXPECT_FALSE(errors.isEmpty()) << c.what;
        for (const QString &error : errors)
            EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.what;
        // Nothing is rewritten when a fault stops the computation, yet Edit1 still follows the bar
        // to the new fl.
        EXPECT_EQ(results(), before) << c.what;
        EXPECT_EQ(Form7->Edit1->Text().trimmed(), QString::number(c.fl)) << c.what;
    }
}

TEST_F(BandpassTest, HelpShowsThePicturePage)
{
    // Help shows Form31 at its fixed client size.
    Form7->Help1->trigger();
    EXPECT_TRUE(Form31->isVisible());
    EXPECT_EQ(Form31->ClientWidth(), 608);
    EXPECT_EQ(Form31->ClientHeight(), 284);
}

} // namespace
