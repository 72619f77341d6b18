#pragma once
// The simulated crossover: a ladder of five series R-L-C components between an
// ideal voltage source and the loudspeaker, swept over frequency.
//
//   source -- comp4 --+-- comp2 --+------+
//                     |           |      |
//                   comp3       comp1  comp0 (the speaker)
//                     |           |      |
//   return -----------+-----------+------+
//
// Everything here is plain arithmetic on extended reals; the window that owns
// the diagram supplies a target that turns the points into pixels.
#include "platform/colors.h"
#include "platform/ext.h"

#include <array>

// One branch: R in ohm, L in mH, C in uF, always in series.
struct FilterComponent {
    Ext R;
    Ext L;
    Ext C;
};

// Index k holds component k: 0 is the speaker, 4 the series part next to the
// source.
using FilterNetwork = std::array<FilterComponent, 5>;

// What one sweep step yields.
struct FilterPoint {
    Ext f;       // Hz
    Ext levelDb; // level across the speaker
    Ext phase;   // radians, not reduced to +-pi
    Ext zin;     // ohm, magnitude of what the amplifier sees
};

// The diagram rows of 0 dB and of phase 0: the level's and the phase's scales
// start there, and the window draws their lines across the diagram.
inline constexpr int kZeroLevelRow = 50;
inline constexpr int kZeroPhaseRow = 110;

// The sweep index of a frequency bound (whole hertz).
int FilterSweepIndex(int frequency);

// The diagram column of sweep step i.
int FilterColumn(int i, bool hfMode);

// One step of the sweep, for a network in the units of the fields.
FilterPoint EvaluateFilter(const FilterNetwork &network, int i);

// Receives the drawing of a sweep as it happens, so that a fault in a later
// step leaves the earlier points in place.
class FilterPlotTarget {
public:
    virtual ~FilterPlotTarget() = default;
    // The five-pixel cross centred on (x, y).
    virtual void Cross(int x, int y, TColor color) = 0;
    // The level passed the marker level at frequency f.
    virtual void MarkerHit(Ext f) = 0;
};

// Sweeps from the index of fromHz to that of toHz and draws phase, impedance
// and level points with the diagram's scales and bounds, marking the steps
// whose level lies within 0.15 dB of markerLevel.
void SweepFilter(const FilterNetwork &network, int fromHz, int toHz, bool hfMode, int markerLevel,
                 FilterPlotTarget &target);
