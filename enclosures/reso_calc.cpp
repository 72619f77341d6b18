/*
 * Works out a round port's length, diameter and smallest area, and a horn-reflex channel's length,
 * from volume, tuning and areas.
 */
#include "reso_calc.h"

Ext PortInputOrTiny(Ext value) { return value == 0 ? Ext(1e-6L) : value; }

Port DimensionPort(const PortInputs &in)
{
    Port p;
    p.Lr = in.Ar * 30000 / (in.fb * in.fb * in.Vb) - Sqrt(Pi() * in.Ar) / 2;
    const Ext half = 0.1L * Sqrt(in.Vb * in.fb) / 2;
    p.ArMin = Pi() * (half * half);
    p.D = 2 * Sqrt(in.Ar / Pi());
    p.L = (in.A1 + in.A2) * 15000 / (in.fb * in.fb * in.Vb) - in.k * Sqrt(in.A1 + in.A2);
    return p;
}
