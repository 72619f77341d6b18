// The Zobel capacitor against its known values.
#include "crossovers/impdz_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

TEST(Zobel, Capacitance)
{
    struct Case {
        long double re, le;
        const char *c;
    };
    const Case cases[] = {
        {6.0L, 0.5L, "13.89 uF"},
        {60, 0.01L, "0.00 uF"},          // 0.0028 uF
        {0.1L, 10, "1000000.00 uF"},     // the largest the window reaches
        {6.0L, 0.001L, "0.03 uF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format("%1.2f uF", {ZobelCapacitance(c.le, c.re)}), c.c) << c.c;
}

} // namespace
