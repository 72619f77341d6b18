// The formulas of the assorted calculator.
#include "utilities/rechner_calc.h"

#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Rounds to three decimals through Format, so each case compares the text a label would show
// rather than the raw long double.
QString ThreeDecimals(Ext value) { return Format(QStringLiteral("%1.3f"), {value}); }

TEST(MiscCalc, KnownValues)
{
    // Each result is computed while the table is built, so a formula that threw would end the
    // whole test instead of failing one case.
    struct Case {
        const char *what;
        Ext result;
        const char *text;
    } const cases[] = {
        {"Qts of Qms 4.16, Qes 0.36", ProductOverSum(4.16L, 0.36L), "0.331"},
        {"3 uF in series with 3 uF", ProductOverSum(3, 3), "1.500"},
        {"4.7 uF in series with 2.2 uF", ProductOverSum(4.7L, 2.2L), "1.499"},
        {"Qes 0.33 of 6.4 ohm behind 0.36 ohm", QesWithSeriesResistor(0.36L, 6.4L, 0.33L), "0.349"},
        {"Qes 0.4 of 6 ohm behind 1 ohm", QesWithSeriesResistor(1, 6, 0.4L), "0.467"},
        {"three 3 ohm in parallel", ParallelResistors(3, 3, 3), "1.000"},
        {"2, 4 and 8 ohm in parallel", ParallelResistors(2, 4, 8), "1.143"},
    };
    // ParallelResistors divides the product by the sum of the pair products: 2, 4 and 8 ohm give
    // 64 / (8 + 16 + 32) = 1.143.
    for (const Case &c : cases)
        EXPECT_EQ(ThreeDecimals(c.result), c.text) << c.what;

    // The power is shown in the general form: no stray digits of 0.9.
    EXPECT_EQ(FloatToStr(AdmissiblePowerAtCapacitor(100, 6.4L)), "1406.25");
    // Both powers are 0.9 times the squared first argument over the second: 0.9 * 2500 / 8 =
    // 281.25.
    EXPECT_EQ(FloatToStr(AdmissiblePowerAtCapacitor(50, 8)), "281.25");
}

TEST(MiscCalc, ZeroDenominatorsRaiseTheFloatingPointError)
{
    struct Case {
        const char *what;
        // Each formula is wrapped in a lambda so it runs inside the try below; a nonzero numerator
        // over zero gives the division error, 0 / 0 the invalid operation.
        std::function<Ext()> formula;
        const char *message;
    } const cases[] = {
        {"a + b = 0", [] { return ProductOverSum(2, -2); }, "Floating point division by zero"},
        {"both zero", [] { return ProductOverSum(0, 0); }, "Invalid floating point operation"},
        {"Re = 0", [] { return QesWithSeriesResistor(1, 0, 0.4L); }, "Floating point division by zero"},
        {"pair products sum to 0", [] { return ParallelResistors(0, 0, 5); }, "Invalid floating point operation"},
        {"pair products cancel", [] { return ParallelResistors(1, 1, -0.5L); }, "Floating point division by zero"},
        {"speaker of 0 ohm", [] { return AdmissiblePowerAtCapacitor(100, 0); }, "Floating point division by zero"},
    };
    for (const Case &c : cases) {
        try {
            c.formula();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EMathError &error) {
            EXPECT_EQ(error.Message(), c.message) << c.what;
        }
    }
}

} // namespace
