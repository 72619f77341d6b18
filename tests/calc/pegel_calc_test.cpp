// The level-lowering pad against its known values across both scroll bars.
#include "crossovers/pegel_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelPad, ResistorsForReductionAndRe)
{
    SetDecimalSeparator('.');
    struct Case {
        int a, re; // scroll-bar positions: tenths of a dB, tenths of an ohm
        const char *rp, *rs;
    };
    const Case cases[] = {
        {30, 60, "14.5 ohm", "1.8 ohm"},    // defaults
        {1, 60, "518.2 ohm", "0.1 ohm"},    // smallest reduction
        {10000, 60, "0.0 ohm", "6.0 ohm"},  // largest: k = 1e50, still finite
        {200, 999, "11.1 ohm", "89.9 ohm"}, // 20 dB on the highest Re
        {1, 999, "8627.3 ohm", "1.1 ohm"},  // the widest Rp
        {10000, 1, "0.0 ohm", "0.1 ohm"},   // both ends at once
    };
    for (const Case &c : cases) {
        const LevelPadResistors pad = LevelPad(Ext(c.a) / 10, Ext(c.re) / 10);
        EXPECT_EQ(Format("%1.1f ohm", {pad.rp}), c.rp) << c.a << " " << c.re;
        EXPECT_EQ(Format("%1.1f ohm", {pad.rs}), c.rs) << c.a << " " << c.re;
    }
}

// Whatever the reduction, the pad with the speaker presents Re.
TEST(LevelPad, PresentsReToTheCrossover)
{
    for (int a : {1, 30, 200, 1000})
        for (int re : {1, 60, 999}) {
            const Ext r = Ext(re) / 10;
            const LevelPadResistors pad = LevelPad(Ext(a) / 10, r);
            const Ext load = pad.rs + pad.rp * r / (pad.rp + r);
            EXPECT_NEAR(static_cast<double>(load.value()), static_cast<double>(r.value()), 1e-12) << a << " " << re;
        }
}

} // namespace
