#pragma once
// The under-resonance subwoofer: a driver in a closed box far smaller than
// usual, whose high resonance and Q an active equaliser (the Linkwitz
// transform) moves to the wanted resonance fp and quality Qp.
#include "enclosures/reflex_calc.h"
#include "platform/ext.h"

// VB and VAS in litres, Fs and fp in Hz, C2 in nF.
struct UrpsInputs {
    Ext VB;
    Ext VAS;
    Ext Qts;
    Ext Fs;
    Ext fp;
    Ext Qp;
    Ext C2;
};

// Vx in litres, fc in Hz, C1 and C3 in nF. Because C2 enters in nF, R1, R2
// and R3 come out in units of 10^9 ohm: times 1000000 they are kOhm.
struct UrpsEqualizer {
    Ext Vx;
    Ext fc;
    Ext Qtc;
    Ext k;
    Ext R1;
    Ext R2;
    Ext R3;
    Ext C1;
    Ext C3;
};

// The results are written one by one, so that a fault (Qp equal to Qts, Fs
// 0, k -1, ...) leaves those computed before it.
void DesignUrpsEqualizer(const UrpsInputs &in, UrpsEqualizer &eq);

// The fourth-order box model of the box window, tuned to 0.0001 Hz with a
// leakage Q of 1000000: a closed box of resonance f0 * sqrt(1 + VAS / V) and
// quality Qts * sqrt(1 + VAS / V). BoxLevelDb gives its levels.
BoxResponse ClosedBoxModel(Ext f0, Ext V, Ext Qts, Ext VAS);
