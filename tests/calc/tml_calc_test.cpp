// Known values of the transmission line.
#include "enclosures/tml_calc.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

// The cases follow L = 100 c / (4 Fs), b = 1.1 D, Aa = b squared and Aoe = Aa / 3: D 20, c 280 and
// Fs 30 give 233.3, 22.0, 484.0 and 161.3.
TEST(TransmissionLineCalc, KnownLines)
{
    struct Case {
        Ext D, c, Fs;
        const char *L, *b, *Aa, *Aoe;
    };
    const Case cases[] = {
        {20, 280, 30, "233.3", "22.0", "484.0", "161.3"},
        {20, 300, 40, "187.5", "22.0", "484.0", "161.3"},
        {30, 260, 25, "260.0", "33.0", "1089.0", "363.0"},
    };
    for (const Case &c : cases) {
        TransmissionLine line;
        DimensionTransmissionLine(c.D, c.c, c.Fs, line);
        const auto shown = [](Ext v) { return Format(QStringLiteral("%1.1f"), {v}).toStdString(); };
        EXPECT_EQ(shown(line.L), c.L);
        EXPECT_EQ(shown(line.b), c.b);
        EXPECT_EQ(shown(line.Aa), c.Aa);
        EXPECT_EQ(shown(line.Aoe), c.Aoe);
    }
}

TEST(TransmissionLineCalc, ZeroFsStopsAtTheLengthAfterWidthAndEndProfile)
{
    // The preset values show which fields the call writes before the division by Fs = 0 throws: b
    // and Aoe are replaced, while L and Aa keep 1 and 3.
    TransmissionLine line{1, 2, 3, 4};
    EXPECT_THROW(DimensionTransmissionLine(20, 280, 0, line), EZeroDivide);
    EXPECT_EQ(line.L, Ext(1));
    EXPECT_EQ(line.Aa, Ext(3));
    EXPECT_EQ(Format(QStringLiteral("%1.1f"), {line.b}), "22.0");
    EXPECT_EQ(Format(QStringLiteral("%1.1f"), {line.Aoe}), "161.3");
}

TEST(TransmissionLineCalc, QtsWarningThreshold)
{
    // Every Qts below 0.45 warns, zero and negative ones included; 0.45 itself does not.
    const std::pair<Ext, bool> cases[] = {{0.44L, true}, {0.449999L, true}, {0.45L, false}, {0.6L, false},
                                          {0, true},     {-1, true}};
    for (const auto &[qts, warns] : cases)
        EXPECT_EQ(QtsTooSmallForLine(qts), warns) << qts.value();
}

} // namespace
