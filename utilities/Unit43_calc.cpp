/*
 * Ohm's law for the LED series resistor, with the current turned from mA into A.
 */
#include "Unit43_calc.h"

// Example: 10.4 V at 20 mA gives 10.4 / 0.02 = 520 ohm.
Ext PreresistorOhm(Ext dropVolts, Ext currentMa) { return dropVolts / (currentMa / 1000); }

Ext PreresistorWatt(Ext dropVolts, Ext currentMa) { return currentMa / 1000 * dropVolts; }
