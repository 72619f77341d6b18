/*
 * Each formula is one closed expression over its operands, keeping no state between calls.
 */
#include "rechner_calc.h"

Ext ProductOverSum(Ext a, Ext b) { return a * b / (a + b); }

Ext QesWithSeriesResistor(Ext series, Ext re, Ext qes) { return (series + re) / re * qes; }

// Example: three 3 ohm resistors give 27 / (9 + 9 + 9) = 1 ohm.
Ext ParallelResistors(Ext r1, Ext r2, Ext r3)
{
    const Ext product = r1 * r2 * r3;
    const Ext pairs = r2 * r3 + r1 * r3 + r1 * r2;
    return product / pairs;
}

// Example: 100 V and 6.4 ohm give 10000 / 6.4 * 0.9 = 1406.25 W.
Ext AdmissiblePowerAtCapacitor(Ext vacMax, Ext re) { return Sqr(vacMax) / re * Ext(0.9L); }
