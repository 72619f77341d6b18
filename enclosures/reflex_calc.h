#pragma once
// The closed and vented box: the alignment of a driver in a net volume and
// the level of the box's low-frequency response, the Thiele-Small fourth-order
// vented-box high-pass with leakage losses QL (second order when closed).
#include "platform/ext.h"

// A typed 0 is computed as 1e-9, so that no divisor of the alignment is zero.
Ext BoxInputOrTiny(Ext value);

// The leakage losses of a vented box by its volume in litres; each boundary
// volume (10, 30, 100) belongs to the band above it.
Ext BoxLeakage(Ext vb);
// A closed box: losses so small that the vent terms vanish.
inline constexpr long double kClosedBoxLeakage = 1000000;
// The tuning of a closed box: practically none.
inline constexpr long double kClosedBoxTuning = 1e-9L;

// VAS / (0.707² / Qts² − 1): the closed-box volume in litres that gives
// Qtc = 0.707.
Ext IdealBoxVolume(Ext vas, Ext qts);

struct BoxDriver {
    Ext Vb;  // net box volume, litres
    Ext Qts;
    Ext Fs;  // Hz
    Ext VAS; // litres
};

// The response's coefficients over x = f / Fs. The under-resonance window
// draws its closed boxes with the same model.
struct BoxResponse {
    Ext Fs;
    Ext A;
    Ext C;
    Ext D;
    Ext E;
};

// The response of the driver in its box, tuned to fb Hz with leakage losses
// QL.
BoxResponse RespondBox(const BoxDriver &driver, Ext fb, Ext QL);

// The response's level in dB at f Hz.
Ext BoxLevelDb(const BoxResponse &response, Ext f);

struct BoxAlignment : BoxResponse {
    Ext Qtc;
    Ext fc; // closed-box resonance, Hz
};

// The driver in its box, tuned to fb Hz with leakage losses QL.
BoxAlignment AlignBox(const BoxDriver &driver, Ext fb, Ext QL);
