#pragma once
// The everyday formulas of the assorted calculator. Values carry no unit of
// their own: results come in the unit of the operands (ohm, uF, mH ...),
// except the amplifier power, in W from V and ohm.
#include "platform/ext.h"

// a * b / (a + b): the total Q from Qms and Qes, capacitors in series,
// inductors in parallel.
Ext ProductOverSum(Ext a, Ext b);

// The electrical Q of a driver of resistance `re` and Qes `qes` behind a
// series resistor: (series + re) / re * qes.
Ext QesWithSeriesResistor(Ext series, Ext re, Ext qes);

// Three resistors in parallel: r1 r2 r3 / (r2 r3 + r1 r3 + r1 r2).
Ext ParallelResistors(Ext r1, Ext r2, Ext r3);

// The amplifier power in W that a crossover capacitor rated `vacMax` volts AC
// admits in front of a speaker of `re` ohm: vacMax² / re * 0.9.
Ext AdmissiblePowerAtCapacitor(Ext vacMax, Ext re);
