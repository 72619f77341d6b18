#pragma once
// The opening of a vented box: a round port's length and diameter for a
// chosen area, the smallest sensible area, and the length of a horn-reflex
// channel widening from a start to an end area.
#include "platform/ext.h"

// A typed 0 is computed as 1e-6, so that no divisor is zero.
Ext PortInputOrTiny(Ext value);

struct PortInputs {
    Ext Vb; // net volume, litres
    Ext fb; // tuning, Hz
    Ext Ar; // port area, cm²
    Ext A1; // start area of the horn-reflex channel, cm²
    Ext A2; // its end area, cm²
    Ext k;  // mouth correction
};

struct Port {
    Ext Lr;    // port length, cm
    Ext ArMin; // smallest port area, cm²
    Ext D;     // port diameter, cm
    Ext L;     // horn-reflex channel length, cm
};

Port DimensionPort(const PortInputs &in);
