// The LED series resistor.
#include "utilities/Unit43_calc.h"

#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

TEST(LedCalc, ResistorAndPowerOfEachColourAt12VoltsAnd20Milliamperes)
{
    // One row per entry of LedForwardVoltages, in order: a 525 ohm result means a 10.5 V drop,
    // since 10.5 / 0.020 = 525 and 10.5 × 0.020 = 0.21 W.
    const char *const expected[][2] = {{"525", "0.21"},  {"520", "0.208"}, {"495", "0.198"},
                                       {"490", "0.196"}, {"455", "0.182"}, {"400", "0.16"}};
    for (std::size_t i = 0; i < LedForwardVoltages.size(); ++i) {
        const Ext drop = Ext(12) - Ext(LedForwardVoltages[i]);
        EXPECT_EQ(FloatToStr(PreresistorOhm(drop, 20)), expected[i][0]) << i;
        EXPECT_EQ(FloatToStr(PreresistorWatt(drop, 20)), expected[i][1]) << i;
    }
}

TEST(LedCalc, FifteenDigitsAndNegativeResults)
{
    // 2.9 V at 15 mA: 2.9 / 0.015 = 193.33… ohm, shown to fifteen digits, and 2.9 × 0.015 = 0.0435
    // W.
    const Ext greenAt5Volts = Ext(5) - Ext(2.1L);
    EXPECT_EQ(FloatToStr(PreresistorOhm(greenAt5Volts, 15)), "193.333333333333");
    EXPECT_EQ(FloatToStr(PreresistorWatt(greenAt5Volts, 15)), "0.0435");
    // A supply below the forward voltage.
    EXPECT_EQ(FloatToStr(PreresistorOhm(Ext(3) - Ext(4), 20)), "-50");
    // A -1 V drop is not clamped: -50 ohm and -0.02 W.
    EXPECT_EQ(FloatToStr(PreresistorWatt(Ext(3) - Ext(4), 20)), "-0.02");
}

TEST(LedCalc, NoCurrentIsAFloatingPointError)
{
    // The resistor divides by the current: a non-zero drop gives a zero-divide error and 0/0 an
    // invalid operation, while the power only multiplies and gives 0.
    EXPECT_THROW(PreresistorOhm(10.4L, 0), EZeroDivide);
    EXPECT_THROW(PreresistorOhm(0, 0), EInvalidOp);
    EXPECT_EQ(FloatToStr(PreresistorWatt(10.4L, 0)), "0");
}

} // namespace
