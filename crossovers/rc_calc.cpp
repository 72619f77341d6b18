/*
 * Holds the fixed table of the 24 ladder parts and turns one part into its value and its caption
 * pattern. TForm28 and RcFiltersPicture both walk this table by index, so its order must match
 * that of Label3 .. Label26.
 */
#include "rc_calc.h"

namespace {

// One ladder a line: each section's series part, then its part to ground.
constexpr RcPart kParts[] = {
    {1, false, 1, true, 1}, {1, false, 1, false, 280},
    {1, true, 1, true, 100}, {1, true, 1, false, 1},
    {2, false, 1, true, 1}, {2, false, 1, false, 145}, {2, false, 2, true, 5}, {2, false, 2, false, 29},
    {2, true, 1, true, 175}, {2, true, 1, false, 1}, {2, true, 2, true, 17.5L}, {2, true, 2, false, 10},
    {3, false, 1, true, 1}, {3, false, 1, false, 105}, {3, false, 2, true, 5}, {3, false, 2, false, 21},
        {3, false, 3, true, 25}, {3, false, 3, false, 4.2L},
    {3, true, 1, true, 228}, {3, true, 1, false, 1}, {3, true, 2, true, 23}, {3, true, 2, false, 10},
        {3, true, 3, true, 2.3L}, {3, true, 3, false, 100},
};

} // namespace

std::span<const RcPart> RcLadderParts() { return kParts; }

Ext RcPartValue(const RcPart &part, Ext r1, Ext g, Ext f)
{
    // A low-pass part to ground and a high-pass series part are the capacitors; every other part
    // is a resistor, a multiple of R1.
    if (part.capacitor())
        return part.factor * Ext(1000) * g / f;
    return part.factor * r1;
}

const char *RcPartPattern(const RcPart &part) { return part.capacitor() ? "%1.2fn" : "%1.2fk"; }
