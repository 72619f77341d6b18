// The box with a series high-pass capacitor against its known values.
#include "enclosures/ghp_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

HighpassBoxInputs Defaults(bool raised)
{
    return {HighpassLeOrTiny(1.1L), HighpassQts(0.43L, raised), 33, 5.8L, 39, 100, 25};
}

QStringList Lines(const HighpassBox &box)
{
    // The voltage line shows four times U, not U itself.
    return {Format("%5.0f uF", {box.C}), Format("%6.0f Hz", {box.f3}), Format("%3.0f Volt", {4 * box.U}),
            Format("%4.3f", {box.Qtc})};
}

TEST(HighpassBox, StartValuesWithAndWithoutTheFivePercent)
{
    // Raising Qts by 5 % moves the capacitor from 595 to 625 uF, f3 from 54 to 51 Hz and Qtc from
    // 0.688 to 0.722. The voltage stays at 96 V.
    EXPECT_EQ(Lines(HighpassBoxResults(Defaults(true))),
              (QStringList{"  625 uF", "    51 Hz", " 96 Volt", "0.722"}));
    EXPECT_EQ(Lines(HighpassBoxResults(Defaults(false))),
              (QStringList{"  595 uF", "    54 Hz", " 96 Volt", "0.688"}));
}

TEST(HighpassBox, SubstitutesForZero)
{
    // The 5 % increase of 0 stays 0 and is replaced.
    EXPECT_EQ(HighpassQts(0, true), Ext(0.1L));
    EXPECT_EQ(HighpassQts(0, false), Ext(0.1L));
    EXPECT_EQ(HighpassQts(0.43L, true), Ext(0.43L) * Ext(1.05L));
    EXPECT_EQ(HighpassLeOrTiny(0), Ext(1e-5L));
    // With the substituted Qts of 0.1, the box needs 138 uF and f3 rises to 231 Hz.
    HighpassBoxInputs in = Defaults(true);
    in.Qts = HighpassQts(0, true);
    const HighpassBox box = HighpassBoxResults(in);
    EXPECT_EQ(Format("%5.0f uF", {box.C}), "  138 uF");
    EXPECT_EQ(Format("%6.0f Hz", {box.f3}), "   231 Hz");
}

TEST(HighpassBox, VolumeScrollBarRunsBackwards)
{
    // The expected volumes fit 1 + (15000 − position) / 100 litres. For example, 12600 is 2400
    // positions below the end, which gives 24 + 1 = 25 litres.
    const std::pair<int, const char *> cases[] = {
        {100, " 150.0"}, {12600, " 25.0"}, {14990, " 1.1"}, {15000, " 1.0"}};
    for (const auto &[position, text] : cases)
        EXPECT_EQ(Format(" %2.1f", {HighpassBoxVolume(position)}), text) << position;
    // A step of ten positions is a tenth of a litre, so single positions
    // reach the hundredths the volume field does not show.
    EXPECT_NEAR(static_cast<double>(HighpassBoxVolume(14995).value()), 1.05, 1e-15);
}

TEST(HighpassBox, FaultsOfTheFormulas)
{
    struct Case {
        const char *what;
        void (*change)(HighpassBoxInputs &);
        bool zeroDivide; // otherwise an invalid operation
    };
    const Case cases[] = {
        {"Fs 0", [](HighpassBoxInputs &in) { in.Fs = 0; }, true},
        {"Re 0", [](HighpassBoxInputs &in) { in.Re = 0; }, true},
        {"Le 0.1 mH", [](HighpassBoxInputs &in) { in.Le = 0.1L; }, true},
        {"P -100 W", [](HighpassBoxInputs &in) { in.P = -100; }, false},
        {"VAS -100 l", [](HighpassBoxInputs &in) { in.VAS = -100; }, false},
    };
    for (const Case &c : cases) {
        // Each case changes a single field of the defaults with the 5 % increase.
        HighpassBoxInputs in = Defaults(true);
        c.change(in);
        if (c.zeroDivide)
            EXPECT_THROW(HighpassBoxResults(in), EZeroDivide) << c.what;
        else
            EXPECT_THROW(HighpassBoxResults(in), EInvalidOp) << c.what;
    }
}

} // namespace
