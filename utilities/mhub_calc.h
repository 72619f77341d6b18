#pragma once
// Diaphragm excursion against sound pressure: what a driver of area Sd (cm²)
// and maximum excursion Xmax (mm) must do to reach a wanted level, and the
// rows at which the excursion window plots it on the response diagram.
#include "platform/colors.h"
#include "platform/ext.h"

#include <optional>

// Box factor k of the excursion formula: the vent takes over half the work.
inline constexpr long double ClosedBoxFactor = 0.37L;
inline constexpr long double VentedBoxFactor = 0.74L;

// Air volume moved at maximum excursion, cm³: Xmax / 10 * Sd.
Ext MovedVolume(Ext xmax, Ext sd);

// Amplifier power in W for `level` dB from a driver of `sensitivity` dB at
// 1 W / 1 m: 10^((level - sensitivity) / 10).
Ext AmplifierPower(Ext level, Ext sensitivity);

// The excursion term e = 10^(level / 20) / (k * f²) at frequency f; the
// excursion itself is ExcursionMm(e, Sd).
Ext ExcursionTerm(Ext level, Ext k, int f);

// Excursion in mm: e / Sd * 10.
Ext ExcursionMm(Ext term, Ext sd);

// Row of an excursion on the diagram: 0 mm at row 178, six rows per mm.
int ExcursionRow(Ext term, Ext sd);

// Colour of an excursion point against Xmax: lime while well inside it,
// yellow when close, red beyond; none exactly on the boundary to red.
std::optional<TColor> ExcursionColour(Ext term, Ext sd, Ext xmax);

// R = Round(350 - 2.9 * level) of the band that marks the wanted level level
// with the dB scale; the band covers rows R - 4 .. R - 1.
int LevelBandRow(Ext level);

// Row of the level reached at maximum excursion at frequency f.
int MaxExcursionLevelRow(int f, Ext k, Ext sd, Ext xmax);
