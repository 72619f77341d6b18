#include "mhub_calc.h"

Ext MovedVolume(Ext xmax, Ext sd) { return xmax / 10 * sd; }

Ext AmplifierPower(Ext level, Ext sensitivity) { return Power(10, (level - sensitivity) / 10); }

Ext ExcursionTerm(Ext level, Ext k, int f)
{
    const Ext frequency = f;
    return Power(10, level / 20) / (k * (frequency * frequency));
}

Ext ExcursionMm(Ext term, Ext sd) { return term / sd * 10; }

int ExcursionRow(Ext term, Ext sd) { return static_cast<int>(Round(Ext(178) - Ext(3) * 20 * term / sd)); }

std::optional<TColor> ExcursionColour(Ext term, Ext sd, Ext xmax)
{
    // The plot compares 0.6 of the excursion with the limits below, so a
    // driver reaches red well before its full Xmax.
    const Ext c = Ext(6) * term / sd;
    const Ext half = xmax / 2;
    const Ext redAbove = half + 1;
    // The window draws yellow, then lime over it, then red: where both the
    // yellow and the lime test hold, lime is what shows.
    if (c < redAbove - Ext(0.5L))
        return clLime;
    if (half < c && c < redAbove)
        return clYellow;
    if (c > redAbove)
        return clRed;
    return std::nullopt;
}

int LevelBandRow(Ext level) { return static_cast<int>(Round(Ext(350) - Ext(2.9L) * level)); }

int MaxExcursionLevelRow(int f, Ext k, Ext sd, Ext xmax)
{
    const Ext frequency = f;
    const Ext level = Round(Ext(20) * Ln(frequency * frequency * k * sd * xmax));
    return static_cast<int>(Round(Ext(450) - Ext(1.3L) * level));
}
