// The box alignment and its response against the known values of the
// closed and vented box.
#include "enclosures/reflex_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

const BoxDriver kDefaults = {49, 0.26L, 19, 310};

// The highest whole frequency of 10 to 300 Hz whose level lies strictly
// within 0.15 dB of -3 dB; 0 when none does.
int MinusThreeDb(const BoxAlignment &a)
{
    int hit = 0;
    for (int f = 10; f <= 300; ++f) {
        const Ext level = BoxLevelDb(a, f);
        if (level > -3.15L && level < -2.85L)
            hit = f;
    }
    return hit;
}

TEST(BoxAlignment, VentedAndClosedAtTheDefaults)
{
    struct Case {
        const char *what;
        long double fb, ql;
        const char *qtc, *fc, *level50;
        int minus3;
    };
    const Case cases[] = {
        {"vented at 29 Hz", 29, 7, "Qtc = 0.704", "fc  =  51 Hz", "-1.14 db", 43},
        // 51 and 52 Hz both fall inside the -3 dB band; the higher wins.
        {"closed", kClosedBoxTuning, kClosedBoxLeakage, "Qtc = 0.704", "fc  =  51 Hz", "-3.30 db", 52},
    };
    for (const Case &c : cases) {
        const BoxAlignment a = AlignBox(kDefaults, c.fb, c.ql);
        EXPECT_EQ(Format("Qtc = %1.3f", {a.Qtc}), c.qtc) << c.what;
        EXPECT_EQ(Format("fc  = %3.0f Hz", {a.fc}), c.fc) << c.what;
        EXPECT_EQ(Format("%1.2f db", {BoxLevelDb(a, 50)}), c.level50) << c.what;
        EXPECT_EQ(MinusThreeDb(a), c.minus3) << c.what;
    }
    EXPECT_EQ(Format("Vb/ideal = %1.1f ltr", {IdealBoxVolume(310, 0.26L)}), "Vb/ideal = 48.5 ltr");
    // Above the ideal Qts the ideal volume turns negative.
    EXPECT_LT(IdealBoxVolume(310, 0.8L), Ext(0));
}

TEST(BoxAlignment, LeakageBandsIncludingTheBoundaryVolumes)
{
    const std::pair<long double, int> cases[] = {{0, 15},  {9.9L, 15}, {10, 10}, {29.9L, 10},
                                                 {30, 7},  {99.9L, 7}, {100, 5}, {400, 5}};
    for (const auto &[volume, ql] : cases)
        EXPECT_EQ(BoxLeakage(BoxInputOrTiny(volume)), Ext(ql)) << static_cast<double>(volume);
}

TEST(BoxAlignment, ZeroInputsAreComputedAsOneNano)
{
    EXPECT_EQ(BoxInputOrTiny(0), Ext(1e-9L));
    EXPECT_EQ(FloatToStr(BoxInputOrTiny(0)), "1E-9");
    EXPECT_EQ(BoxInputOrTiny(-0.0L), Ext(1e-9L));
    EXPECT_EQ(BoxInputOrTiny(0.26L), Ext(0.26L));
    // A volume of 0 computes, to a response far below the diagram.
    const BoxAlignment a = AlignBox({BoxInputOrTiny(0), 0.26L, 19, 310}, 29, 15);
    EXPECT_LT(BoxLevelDb(a, 100), Ext(-100));
}

TEST(BoxAlignment, FaultsOfTheFormulas)
{
    // Qts 0.707 leaves the ideal volume's denominator zero.
    EXPECT_THROW(IdealBoxVolume(310, 0.707L), EZeroDivide);
    // VAS / Vb below -1: the root of a negative number.
    EXPECT_THROW(AlignBox({-100, 0.26L, 19, 310}, 29, 5), EInvalidOp);
}

} // namespace
