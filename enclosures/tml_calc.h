#pragma once
// The transmission line: a tapered quarter-wave pipe behind the driver.
#include "platform/ext.h"

// Centimetres and square centimetres.
struct TransmissionLine {
    Ext L;   // length, a quarter wavelength at Fs inside the damped line
    Ext b;   // inner width
    Ext Aa;  // cross-section at the closed start
    Ext Aoe; // cross-section at the open end
};

// Driver diameter D in cm, sound velocity c inside the line in m/s, driver
// resonance Fs in Hz. The results are written one by one, so that a fault
// (Fs 0) leaves those computed before it.
void DimensionTransmissionLine(Ext D, Ext c, Ext Fs, TransmissionLine &line);

// Below this Qts the driver is unfit for a line (0.45 itself is accepted).
bool QtsTooSmallForLine(Ext qts);
