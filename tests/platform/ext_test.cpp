/*
 * Tests Ext, an extended-precision number type. Division by zero, invalid operations and overflow
 * each raise their own error at the step that fails, while underflow and inexact results pass
 * silently. Values assigned before a failing step are kept. The test also checks the mathematical
 * functions, and that Round sends halves to the even neighbour.
 */
#include "platform/ext.h"

#include <gtest/gtest.h>

namespace {

TEST(Ext, FaultsRaiseTheirErrorAtTheStep)
{
    const Ext zero = 0;
    // 1e4000 lies beyond the range of double, so these cases rely on long double being wider.
    const Ext huge = 1e4000L;
    EXPECT_THROW(Ext(1) / zero, EZeroDivide);
    EXPECT_THROW(Ext(-3) / zero, EZeroDivide);
    EXPECT_THROW(zero / zero, EInvalidOp);
    EXPECT_THROW(Sqrt(-1), EInvalidOp);
    EXPECT_THROW(Ln(0), EZeroDivide);
    EXPECT_THROW(Ln(-1), EInvalidOp);
    EXPECT_THROW(Log10(0), EZeroDivide);
    EXPECT_THROW(Log10(-2), EInvalidOp);
    EXPECT_THROW(huge * huge, EOverflow);
    // 1e4000 times 1e933 is 1e4933, just past the largest long double, about 1.19e4932.
    EXPECT_THROW(huge * 1e933L, EOverflow);
    // huge times 1e932 is 1e4932 and still fits; doubling it overflows, before the subtraction is
    // reached.
    EXPECT_THROW(-huge - huge * 1e932L * 2, EOverflow);
    EXPECT_THROW(Exp(20000), EOverflow);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
    // A negative base with a fractional exponent is invalid, even though the exact cube root of -8
    // exists.
    EXPECT_THROW(Power(-8, Ext(1) / 3), EInvalidOp);
    // 1e30 is far beyond the 64-bit integer range of the result, about 9.22e18.
    EXPECT_THROW(Round(1e30L), EInvalidOp);
    EXPECT_THROW(Trunc(-1e30L), EInvalidOp);
}

TEST(Ext, MessagesAreThePlatformsTexts)
{
    EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
}

TEST(Ext, UnderflowAndInexactPassSilently)
{
    const Ext tiny = 1e-4000L;
    EXPECT_EQ((tiny * tiny).value(), 0.0L);
    EXPECT_EQ((Ext(1) / 3 * 3).value(), 1.0L);
}

TEST(Ext, AStoppedStepKeepsWhatWasStoredBefore)
{
    Ext first = 1;
    Ext second = 2;
    const Ext volume = -50;
    try {
        first = 10;
        // Sqrt raises before second is assigned, so second keeps 2 and first keeps the 10 stored
        // just before.
        second = Sqrt(volume); // the step that fails
        first = 20;
    } catch (const EMathError &) {
    }
    EXPECT_EQ(first.value(), 10.0L);
    EXPECT_EQ(second.value(), 2.0L);
}

TEST(Ext, CarriesExtendedPrecision)
{
    const Ext third = Ext(1) / 3;
    EXPECT_NE(third.value(), static_cast<long double>(1.0 / 3.0));
    EXPECT_EQ(Pi().value(), 3.141592653589793238462643383279502884L);
}

TEST(Ext, PowerAndFunctions)
{
    EXPECT_EQ(Power(2, 10).value(), 1024.0L);
    EXPECT_EQ(Power(-2, 3).value(), -8.0L);
    EXPECT_EQ(Power(0, 2).value(), 0.0L);
    EXPECT_EQ(Power(5, 0).value(), 1.0L);
    EXPECT_NEAR(static_cast<double>(Power(10, 0.5L).value()), 3.16227766016838, 1e-12);
    EXPECT_EQ(IntPower(2, -2).value(), 0.25L);
    EXPECT_EQ(Sqr(Ext(3)).value(), 9.0L);
    EXPECT_NEAR(static_cast<double>(ArcTan(1).value()), 0.785398163397448, 1e-14);
    EXPECT_EQ(Frac(Ext(-2.75L)).value(), -0.75L);
    EXPECT_EQ(Int(Ext(-2.75L)).value(), -2.0L);
}

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    const std::pair<long double, std::int64_t> cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {3.5L, 4}, {-0.5L, 0}, {-1.5L, -2}, {2.6L, 3}, {-2.6L, -3}, {2.4L, 2},
    };
    // Only exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2,
    // while 2.6 rounds to 3; Trunc cuts towards zero, so -2.9 gives -2.
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(Round(value), rounded) << static_cast<double>(value);
    EXPECT_EQ(Trunc(-2.9L), -2);
}

} // namespace
