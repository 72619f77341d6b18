#pragma once
// The box whose driver is fed through a series high-pass capacitor: the
// capacitor, the -3 dB frequency of the combination, the voltage rating at a
// given amplifier power, and the driver's Qtc in the box.
#include "platform/ext.h"

// The volume in litres at a position of the volume scroll bar, which runs
// backwards: 100 gives 150 litres, 15000 gives 1 litre.
Ext HighpassBoxVolume(int position);

// A typed Le of 0 mH is computed as 1e-5.
Ext HighpassLeOrTiny(Ext le);
// Qts raised by 5 % when asked; a Qts of 0, raised or not, is computed as 0.1.
Ext HighpassQts(Ext typed, bool raised);

struct HighpassBoxInputs {
    Ext Le;  // mH
    Ext Qts;
    Ext Fs;  // Hz
    Ext Re;  // ohm
    Ext VAS; // litres
    Ext P;   // amplifier power, W
    Ext Vb;  // litres
};

struct HighpassBox {
    Ext C;   // uF
    Ext f3;  // Hz
    Ext U;   // V at the amplifier power; the rating asked for is four times it
    Ext Qtc;
};

HighpassBox HighpassBoxResults(const HighpassBoxInputs &in);
