#pragma once
// The level-lowering pad: a series resistor Rs in the feed line and a parallel
// resistor Rp across the speaker lower its level by A dB while the pad with
// the speaker still presents the speaker's Re to the crossover in front.
#include "platform/ext.h"

struct LevelPadResistors {
    Ext rp; // ohm
    Ext rs; // ohm
};

// The pad for a reduction a in dB (above zero) and the speaker's Re in ohm.
LevelPadResistors LevelPad(Ext a, Ext re);
