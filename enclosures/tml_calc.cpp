/*
 * Derives a line's width, end cross-sections and quarter-wave length in centimetres, and the
 * lowest usable Qts.
 */
#include "tml_calc.h"

void DimensionTransmissionLine(Ext D, Ext c, Ext Fs, TransmissionLine &line)
{
    line.b = D * Ext(1.1L);
    line.Aoe = line.b * line.b / Ext(3);
    line.L = c / Fs / Ext(4) * Ext(100);
    line.Aa = line.b * line.b;
}

bool QtsTooSmallForLine(Ext qts) { return qts < Ext(0.45L); }
