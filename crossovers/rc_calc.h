#pragma once
// Passive RC ladders of first, second and third order, each as a low-pass
// (series resistors, capacitors to ground) and as a high-pass (series
// capacitors, resistors to ground). Every resistor is the first resistor R1
// times a fixed multiplier; every capacitor a fixed value, in nF for
// R1 = 1 kOhm at 1000 Hz, scaled by 1000 / (f R1).
#include "platform/ext.h"

#include <span>

struct RcPart {
    int order; // of the ladder: 1, 2 or 3
    bool highPass;
    int section;        // 1 .. order, from the input
    bool series;        // in the signal line, or to ground
    long double factor; // a resistor's multiplier of R1, a capacitor's nF at 1 kOhm and 1000 Hz

    // A high-pass carries its capacitors in series, a low-pass to ground.
    bool capacitor() const { return highPass == series; }
};

// The 24 parts of the six ladders, in the order of their value labels: the
// first order, then the second, then the third; in each the low-pass section
// by section, then the high-pass.
std::span<const RcPart> RcLadderParts();

// A part's value for the first resistor R1 in kOhm, its reciprocal g and the
// cut frequency f in Hz: a resistor in kOhm, a capacitor in nF.
Ext RcPartValue(const RcPart &part, Ext r1, Ext g, Ext f);

// The pattern of a part's value label.
const char *RcPartPattern(const RcPart &part);
