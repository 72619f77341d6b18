/*
 * Tests the number, integer and clock conversions of platform/sysutils, and that number texts
 * follow the program's own decimal separator. Separator switches that separator for one block and
 * puts the old one back, and expectBoth uses it to check each expectation under both '.' and ','.
 * The parsers must turn down any text outside their grammar by throwing EConvertError, whose
 * message quotes the text. CLibraryLocale switches the C library to a comma locale, to show that
 * the conversions ignore it.
 */
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <string>

namespace {

// Runs a block with the given decimal separator and restores the old one.
class Separator {
public:
    // The old separator is read in the initializer, before SetDecimalSeparator changes it. The
    // destructor restores it at the end of the block, even when an ASSERT leaves the test early.
    explicit Separator(QChar c) : old_(DecimalSeparator()) { SetDecimalSeparator(c); }
    ~Separator() { SetDecimalSeparator(old_); }

private:
    QChar old_;
};

// Writes the expectation with '.' and checks it under both separators.
void expectBoth(const std::function<QString()> &make, const QString &withPoint)
{
    {
        Separator s('.');
        EXPECT_EQ(make(), withPoint);
    }
    {
        Separator s(',');
        // Every '.' in the expectation becomes ','. This works because no expected text has a '.'
        // other than the decimal point: "0.13" becomes "0,13", and " VDC >  96 Volt" stays as it
        // is.
        QString withComma = withPoint;
        withComma.replace(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_EQ(make(), withComma);
    }
}

struct FixedCase {
    const char *pattern;
    long double value;
    const char *expected;
};

TEST(Format, FixedPatternsRoundHalfAwayFromZeroAtTheLastDigit)
{
    // Widths pad on the left with spaces up to the width and never cut. In "%10.1f ltr", 48.5
    // gives "48.5", which is 4 characters, so 6 spaces go before it. In "%5.1f", 6.25 gives "6.3"
    // plus 2 spaces.
    const FixedCase cases[] = {
        {"%1.2f", 0.125L, "0.13"},        // exact half: away from zero
        {"%1.2f", -0.125L, "-0.13"},
        {"%1.0f", 0.5L, "1"},
        {"%1.0f", 1.5L, "2"},
        {"%1.0f", 2.5L, "3"},             // not to even, unlike Round
        {"%1.0f", -2.5L, "-3"},
        {"%1.3f", 0.7035L, "0.704"},      // halves seen in the 18-digit decimal form
        {"%1.0f", 999.5L, "1000"},        // carry adds a digit
        {"%1.1f", 9.96L, "10.0"},
        {"%1.0f", -0.4L, "0"},            // no negative zero
        {"%1.2f", 0.0L, "0.00"},
        {"%1.1f", 123.45L, "123.5"},      // width smaller than the text
        {"%8.3f", 1234.5678L, "1234.568"},
        {"%10.1f ltr", 48.5L, "      48.5 ltr"},
        {"%10.0f", 50.0L, "        50"},
        {"%10.3fk", 2.2L, "     2.200k"},
        {"%1.2f db", -1.1449L, "-1.14 db"},
        {"%5.1f", 6.25L, "  6.3"},
        {"Qtc = %1.3f", 0.70412L, "Qtc = 0.704"},
        {"Tuningfrequenz fb = %1.0f Hz", 36.4L, "Tuningfrequenz fb = 36 Hz"},
        {" VDC > %3.0f Volt", 95.6L, " VDC >  96 Volt"},
        {"%1.1f uF", 1e-9L, "0.0 uF"},
        {"%1.2f", 1e6L, "1000000.00"},
    };
    for (const FixedCase &c : cases) {
        SCOPED_TRACE(c.pattern);
        // The lambda is called twice, once under each separator, so both texts come from the same
        // value.
        expectBoth([&] { return Format(QString::fromLatin1(c.pattern), {c.value}); },
                   QString::fromLatin1(c.expected));
    }
}

TEST(Format, IntegersTextsAndPercent)
{
    EXPECT_EQ(Format("%d", {42}), "42");
    // "%3d" right-aligns in three places and "%-3d" left-aligns, so 7 gives "  7" and then "7  ".
    EXPECT_EQ(Format("%3d|%-3d|", {7, 7}), "  7|7  |");
    // 2.25 is exact in binary, so "2.3" shows rounding half away from zero; "%%" gives a single
    // percent sign.
    EXPECT_EQ(Format("%s = %1.1f %%", {"f", 2.25L}), "f = 2.3 %");
    EXPECT_EQ(Format("no arguments", {}), "no arguments");
}

TEST(Format, MismatchedArgumentsRaiseConvertError)
{
    // Each line throws for its own reason: an integer given to %f, a float given to %d, too few
    // arguments, and an unknown conversion letter.
    EXPECT_THROW(Format("%1.2f", {42}), EConvertError);
    EXPECT_THROW(Format("%d", {1.5}), EConvertError);
    EXPECT_THROW(Format("%1.2f %1.2f", {1.0}), EConvertError);
    EXPECT_THROW(Format("%q", {1.0}), EConvertError);
}

TEST(FloatToStr, GeneralFormWithFifteenSignificantDigits)
{
    // Plain notation is used down to 0.0001; 0.00001 already takes an exponent, written with no
    // plus sign and no leading zeros. Plain notation goes up to 15 integer digits, and 1e15
    // switches to "1E15". 1234567890123456 has 16 digits, so it is rounded to 15 significant
    // digits: 1.23456789012346E15.
    const std::pair<long double, const char *> cases[] = {
        {23.4L, "23.4"},
        {23.4, "23.4"},                       // a double's tail stays hidden
        {0.1, "0.1"},
        {1e-9L, "1E-9"},
        {1.5e-7L, "1.5E-7"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {-2.5L, "-2.5"},
        {0.0L, "0"},
        {100.0L, "100"},
        {999999999999999.5L, "1E15"},         // rounding carries into a new digit
        {0.5L / 0.036L, "13.8888888888889"},
    };
    for (const auto &[value, expected] : cases) {
        SCOPED_TRACE(expected);
        expectBoth([&] { return FloatToStr(value); }, QString::fromLatin1(expected));
    }
}

TEST(IntToStr, Decimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-17), "-17");
    EXPECT_EQ(IntToStr(1230), "1230");
}

TEST(StrToFloat, AcceptsNumbersWithBlanksAroundThem)
{
    // EXPECT_EQ compares exactly, so each parse must give the same long double as the compiler's
    // literal, down to 1e-4931.
    const std::pair<const char *, long double> cases[] = {
        {"1.5", 1.5L}, {"  1.5  ", 1.5L}, {"-2", -2.0L}, {"+3.25", 3.25L}, {"1e3", 1000.0L},
        {"1E-9", 1e-9L}, {".5", 0.5L}, {"5.", 5.0L}, {"      48.5", 48.5L}, {"1e-4931", 1e-4931L},
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text);
        {
            Separator s('.');
            EXPECT_EQ(StrToFloat(QString::fromLatin1(text)).value(), value);
        }
        {
            Separator s(',');
            EXPECT_EQ(StrToFloat(QString::fromLatin1(text).replace('.', ',')).value(), value);
        }
    }
}

TEST(StrToFloat, RejectsAnythingElseWithThePlatformMessage)
{
    Separator s('.');
    // These are rejected: empty or blank text, a comma while '.' is the separator, trailing
    // letters, an exponent without digits, a doubled sign, an inner blank, INF, a lone sign or
    // point, and an exponent out of range.
    for (const char *text : {"", " ", "abc", "1,5", "1.5x", "1e", "--1", "1 2", "INF", "-", ".", "1e99999"}) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(QString::fromLatin1(text));
            // ADD_FAILURE records the failure and lets the loop go on to the remaining texts.
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }
}

TEST(StrToFloat, OnlyTheCurrentSeparatorIsADecimalPoint)
{
    Separator s(',');
    EXPECT_EQ(StrToFloat("0,707").value(), 0.707L);
    EXPECT_THROW(StrToFloat("0.707"), EConvertError);
}

TEST(StrToInt, AcceptsDecimalAndHexadecimal)
{
    // Leading blanks and either sign are accepted, and both '$' and '0x' mark hexadecimal. INT_MIN
    // is written as -2147483647 - 1 so that the expression stays an int.
    const std::pair<const char *, int> cases[] = {
        {"42", 42}, {"  7", 7}, {"-3", -3}, {"+5", 5}, {"$FF", 255}, {"0x10", 16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), value);
    }
}

TEST(StrToInt, HexadecimalIsA32BitPatternThatASignNegatesWithWrapAround)
{
    // A hexadecimal text is read as an unsigned 32-bit pattern and then cast. $FFFFFFFF is -1, so
    // "-$FFFFFFFF" negates -1 to 1, and "-$80000000" negates INT_MIN back to INT_MIN.
    const std::pair<const char *, int> cases[] = {
        {"$80000000", INT_MIN},   {"-$80000000", INT_MIN}, {"-0x80000000", INT_MIN},
        {"$FFFFFFFF", -1},        {"-$FFFFFFFF", 1},       {"-$1", -1},
        {"$7FFFFFFF", INT_MAX},   {"-$7FFFFFFF", -INT_MAX}, {"0X7fffffff", INT_MAX},
        {"-0", 0},                {"-$0", 0},
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), value);
    }
}

TEST(StrToInt, RejectsAnythingElseWithThePlatformMessage)
{
    // A trailing blank is rejected, unlike a leading one. Also rejected: decimals outside int, a
    // prefix without digits, hexadecimal past 32 bits, and a non-hex digit.
    for (const char *text : {"", "4 ", "4.0", "2147483648", "-2147483649", "abc", "-", "$", "-$", "0x",
                             "$100000000", "-0x100000000", "$G"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
}

// Runs a block with the C library's numeric locale set to a comma locale,
// as QApplication leaves it for a German user, and restores the old one.
class CLibraryLocale {
public:
    // The name is copied into a std::string because the buffer that setlocale returns may be
    // overwritten by the next setlocale call.
    explicit CLibraryLocale(const char *name) : old_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~CLibraryLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    bool active() const { return active_; }

private:
    std::string old_;
    bool active_ = false;
};

TEST(NumberTexts, DoNotDependOnTheCLibrarysLocale)
{
    // The texts follow our decimal separator alone; a comma locale in the C
    // library once made "0.26" read as 0 without any error.
    CLibraryLocale german("de_DE.UTF-8");
    // Asserting here stops the test when the locale could not be set, instead of letting it pass
    // without a comma locale.
    ASSERT_TRUE(german.active()) << "the de_DE.UTF-8 locale is missing (scripts/install-deps.sh generates it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    {
        Separator s('.');
        EXPECT_EQ(StrToFloat("0.26").value(), 0.26L);
        EXPECT_EQ(StrToFloat(" 1.5E-3 ").value(), 0.0015L);
        EXPECT_THROW(StrToFloat("0,26"), EConvertError);
        EXPECT_EQ(FloatToStr(0.26L), "0.26");
        EXPECT_EQ(FloatToStr(1.5e-7L), "1.5E-7");
        EXPECT_EQ(Format("%1.2f db", {-1.1449L}), "-1.14 db");
    }
    {
        Separator s(',');
        EXPECT_EQ(StrToFloat("0,26").value(), 0.26L);
        EXPECT_THROW(StrToFloat("0.26"), EConvertError);
        EXPECT_EQ(FloatToStr(0.26L), "0,26");
        EXPECT_EQ(Format("Qtc = %1.3f", {0.70412L}), "Qtc = 0,704");
    }
}

TEST(ClockTexts, TimeHasNoZoneAndDateIsShort)
{
    // The test only requires the minutes "05" and no "UTC", leaving the rest of the layout open.
    const QString time = TimeToStr(QTime(13, 5, 9));
    EXPECT_TRUE(time.contains(QLatin1String("05"))) << time.toStdString();
    EXPECT_FALSE(time.contains(QLatin1String("UTC"))) << time.toStdString();
    EXPECT_FALSE(DateToStr(QDate(2026, 12, 17)).isEmpty());
}

} // namespace
