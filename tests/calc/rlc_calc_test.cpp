// The R-L-C branch's coil and capacitor against their known values.
#include "crossovers/rlc_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RlcNotch, PartsAcrossTheFrequencyRange)
{
    struct Case {
        int f;
        const char *mh, *uf, *sentUf;
    };
    const Case cases[] = {
        {1000, "2.00 mH", "22.5 uF", "22.52"},
        {100, "19.99 mH", "225.2 uF", "225.23"},
        {30000, "0.07 mH", "0.8 uF", "0.75"},
        {10, "199.94 mH", "2252.3 uF", "2252.25"},
    };
    for (const Case &c : cases) {
        const RlcNotchParts p = RlcNotch(c.f);
        EXPECT_EQ(Format("%1.2f mH", {p.L * 1000}), c.mh) << c.f;
        EXPECT_EQ(Format("%1.1f uF", {p.C * 1000000}), c.uf) << c.f;
        EXPECT_EQ(Format("%1.2f", {p.C * 1000000}), c.sentUf) << c.f;
        // Coil and capacitor resonate at three quarters of the centre.
        const long double resonance = 1 / (2 * PiL * std::sqrt(p.L.value() * p.C.value()));
        EXPECT_NEAR(static_cast<double>(resonance), 0.75 * c.f, 1e-9 * c.f) << c.f;
    }
}

} // namespace
