#pragma once
// The Zobel network across a speaker: a resistor equal to Re in series with a
// capacitor that cancels the rise of the impedance the voice coil causes.
#include "platform/ext.h"

// The capacitor in uF for Le in mH and Re in ohm: Le / Re², converted from
// henry to microfarad.
Ext ZobelCapacitance(Ext le, Ext re);
