/*
 * Le goes from mH to henry, is divided by Re squared, then goes to microfarad: 0.5 mH and 8 ohm
 * give 7.8125 uF.
 */
#include "impdz_calc.h"

Ext ZobelCapacitance(Ext le, Ext re) { return le / 1000 / (re * re) * 1000000; }
