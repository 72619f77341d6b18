// The port and horn-reflex channel of a vented box against its known values.
#include "enclosures/reso_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

QStringList Lines(const Port &p)
{
    return {Format("%5.1f", {p.Lr}), Format("%5.0f", {p.ArMin}), Format("%5.1f", {p.D}), Format("%5.1f", {p.L})};
}

TEST(Port, KnownPorts)
{
    struct Case {
        PortInputs in;
        QStringList lines; // Lr, ArMin, D, L
    };
    const Case cases[] = {
        // The box window's start values.
        {{49, 29, 30, 50, 150, 0.62L}, {" 17.0", "   11", "  6.2", " 64.0"}},
        {{60, 35, 31, 50, 150, 0.62L}, {"  7.7", "   16", "  6.3", " 32.0"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Lines(DimensionPort(c.in)), c.lines);
}

TEST(Port, ZeroInputsComputeToVeryLargeNumbersWithoutAFault)
{
    EXPECT_EQ(PortInputOrTiny(0), Ext(1e-6L));
    EXPECT_EQ(PortInputOrTiny(30), Ext(30));
    const Port p = DimensionPort({PortInputOrTiny(0), 29, 30, 50, 150, 0.62L});
    EXPECT_GT(p.Lr, Ext(1e9L));
}

TEST(Port, NegativeAreasOrVolumesAreInvalid)
{
    const PortInputs cases[] = {
        {49, 29, -30, 50, 150, 0.62L},  // the port's area
        {49, 29, 30, -50, -150, 0.62L}, // the channel's areas
        {-49, 29, 30, 50, 150, 0.62L},  // Vb fb
    };
    for (const PortInputs &in : cases)
        EXPECT_THROW(DimensionPort(in), EInvalidOp);
}

} // namespace
