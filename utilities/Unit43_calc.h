#pragma once
// The series resistor of a light-emitting diode: voltages in V, the diode
// current in mA.
#include "platform/ext.h"

#include <array>

// Typical forward voltages of the colour buttons, in their order on the
// window: IR, red, green, yellow, blue, white.
inline constexpr std::array<long double, 6> LedForwardVoltages = {1.5L, 1.6L, 2.1L, 2.2L, 2.9L, 4.0L};

// Resistor in ohm that drops `dropVolts` at `currentMa`.
Ext PreresistorOhm(Ext dropVolts, Ext currentMa);

// Power in W the resistor turns into heat.
Ext PreresistorWatt(Ext dropVolts, Ext currentMa);
