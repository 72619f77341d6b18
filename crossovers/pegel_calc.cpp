#include "pegel_calc.h"

LevelPadResistors LevelPad(Ext a, Ext re)
{
    // The voltage ratio of the reduction.
    const Ext k = Power(10, a / 20);
    LevelPadResistors pad;
    pad.rp = re / (k - 1);
    pad.rs = Sqr(re) / (pad.rp + re);
    return pad;
}
