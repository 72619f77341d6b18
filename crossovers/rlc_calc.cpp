#include "rlc_calc.h"

RlcNotchParts RlcNotch(Ext f)
{
    RlcNotchParts parts;
    parts.C = 0.03003L / f * 0.75L;
    // L = 1 / (C (2 pi 0.75 f)²), taken as the square of its root.
    const Ext root = 1 / (Sqrt(parts.C) * (0.75L * f) * (2 * PiL));
    parts.L = root * root;
    return parts;
}
