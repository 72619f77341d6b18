#pragma once
// The R-L-C branch across a speaker: its coil and capacitor resonate at three
// quarters of the chosen centre frequency.
#include "platform/ext.h"

struct RlcNotchParts {
    Ext C; // farad
    Ext L; // henry
};

// The coil and capacitor for a centre frequency f in Hz.
RlcNotchParts RlcNotch(Ext f);
