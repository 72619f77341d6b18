#pragma once
// The high-pass-filtered bandpass box: a closed chamber VB1 with the driver,
// fed through a series capacitor, and a chamber VB2 in front of the cone that
// opens through a resonator.
#include "platform/ext.h"

// The driver as typed: Re in ohm, VAS in litres, FS in Hz, Qts.
struct BandpassDriver {
    Ext Re;
    Ext V;
    Ext fs;
    Ext q;
};

// Litres, Hz, uF, cm. Gain and ripple are natural logarithms, although the
// window labels them "db": the lines have always read so.
struct BandpassResults {
    Ext VB1;
    Ext VB2;
    Ext Fb;
    Ext f3high;
    Ext C;
    Ext Qtc;
    Ext Lr;
    Ext gain;
    Ext ripple;
};

// Wanted lower -3 dB frequency fl in Hz, resonator cross-section A in cm^2,
// chamber factor t (0.1 .. 3.0; it sets Qtc = sqrt(t / 2) for any driver).
// The results are written one by one, so that a fault (a zero divisor, the
// root or logarithm of a negative number) leaves those computed before it.
void DimensionBandpass(Ext fl, Ext A, Ext t, const BandpassDriver &driver, BandpassResults &results);
