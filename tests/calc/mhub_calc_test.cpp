// Excursion against sound pressure: results and diagram rows.
#include "utilities/mhub_calc.h"

#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

// Sd 500 and Xmax 3 are the default driver used throughout. Closed is the closed-box factor passed
// to the excursion terms.
const Ext Sd = 500;
const Ext Xmax = 3;
const Ext Closed = ClosedBoxFactor;

QString OneDecimal(Ext value) { return Format(QStringLiteral("%1.1f"), {value}); }

TEST(ExcursionCalc, ReadOutsOfTheDefaultDriver)
{
    // Moved volume is Xmax · Sd / 10, so 3 · 500 / 10 = 150.
    EXPECT_EQ(FloatToStr(MovedVolume(Xmax, Sd)), "150");
    // Each 10 dB above 88 multiplies the power by ten: 12 dB gives 10^1.2 ≈ 15.8, 10 dB gives 10,
    // and 0 dB gives 1.
    EXPECT_EQ(OneDecimal(AmplifierPower(100, 88)), "15.8");
    EXPECT_EQ(FloatToStr(AmplifierPower(98, 88)), "10");
    EXPECT_EQ(FloatToStr(AmplifierPower(88, 88)), "1");
    struct Case {
        long double k;
        int f;
        const char *mm;
    } const cases[] = {
        {ClosedBoxFactor, 30, "6.0"}, {VentedBoxFactor, 30, "3.0"},  {ClosedBoxFactor, 10, "54.1"},
        {ClosedBoxFactor, 300, "0.1"}, {VentedBoxFactor, 60, "0.8"},
    };
    // The closed box needs twice the vented box's excursion at 30 Hz (6.0 mm against 3.0 mm), and
    // at 10 Hz it reaches 54.1 mm.
    for (const Case &c : cases)
        EXPECT_EQ(OneDecimal(ExcursionMm(ExcursionTerm(100, c.k, c.f), Sd)), c.mm) << c.f << " Hz";
}

TEST(ExcursionCalc, SixRowsPerMillimetreFromRow178)
{
    // term = mm * Sd / 10
    const std::pair<long double, int> cases[] = {{0, 178}, {250, 148}, {500, 118}, {750, 88}};
    for (const auto &[term, row] : cases)
        EXPECT_EQ(ExcursionRow(term, Sd), row) << static_cast<double>(term);
    // The closed box at 100 dB and 30 Hz moves 6.0 mm, so the row is 178 − 6 · 6 = 142.
    EXPECT_EQ(ExcursionRow(ExcursionTerm(100, Closed, 30), Sd), 142);
}

TEST(ExcursionCalc, ColourAgainstXmax)
{
    // With Sd = 6 the compared value equals the term; Xmax 3 puts the limits
    // at 2 (lime below) and 2.5 (red above).
    struct Case {
        long double term;
        std::optional<TColor> colour;
    } const cases[] = {
        {-1, clLime},       {0, clLime},          {1.5L, clLime},   {1.999L, clLime}, {2, clYellow},
        {2.4999L, clYellow}, {2.5L, std::nullopt}, {2.5001L, clRed}, {40, clRed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExcursionColour(c.term, 6, 3), c.colour) << static_cast<double>(c.term);

    // The default driver: red to 36 Hz, yellow 37 to 40 Hz, lime from 41 Hz.
    const std::pair<int, TColor> frequencies[] = {{8, clRed},     {36, clRed},   {37, clYellow},
                                                  {40, clYellow}, {41, clLime},  {200, clLime}};
    for (const auto &[f, colour] : frequencies)
        EXPECT_EQ(ExcursionColour(ExcursionTerm(100, Closed, f), Sd, Xmax), colour) << f << " Hz";
}

TEST(ExcursionCalc, LevelBandBesideTheDbScale)
{
    // Each 20 dB moves the band 58 rows up, that is 2.9 rows per dB from row 176 at 60 dB. 125 dB
    // gives 176 − 188.5, which lands above the top at −12.
    const std::pair<int, int> cases[] = {{60, 176}, {80, 118}, {100, 60}, {120, 2}, {125, -12}};
    for (const auto &[level, row] : cases)
        EXPECT_EQ(LevelBandRow(level), row) << level << " dB";
}

TEST(ExcursionCalc, LevelAtMaximumExcursionRows)
{
    // The row falls as the frequency rises: 177 at 8 Hz down to 11 at 200 Hz.
    const std::pair<int, int> cases[] = {{8, 177}, {30, 109}, {100, 46}, {200, 11}};
    for (const auto &[f, row] : cases)
        EXPECT_EQ(MaxExcursionLevelRow(f, Closed, Sd, Xmax), row) << f << " Hz";
}

TEST(ExcursionCalc, FaultsRaiseThePlatformErrors)
{
    // Each fault arises in the platform's arithmetic and surfaces as its own exception type: a
    // zero Sd or Xmax divides by zero, a negative Xmax or Sd is an invalid operation, and a power
    // of 125 dB over a −50000 dB reference overflows.
    EXPECT_THROW(ExcursionMm(ExcursionTerm(100, Closed, 30), 0), EZeroDivide);
    EXPECT_THROW(AmplifierPower(125, -50000), EOverflow);
    EXPECT_THROW(MaxExcursionLevelRow(8, Closed, Sd, 0), EZeroDivide);
    EXPECT_THROW(MaxExcursionLevelRow(8, Closed, Sd, -3), EInvalidOp);
    EXPECT_THROW(MaxExcursionLevelRow(8, Closed, -500, Xmax), EInvalidOp);
}

} // namespace
