/*
 * Dimensions the box from the driver: first VB2 from Qts, VAS and t, then VB1 from fl, Qts and FS.
 * Every later result builds on one or both of them.
 */
#include "bandp_calc.h"

void DimensionBandpass(Ext fl, Ext A, Ext t, const BandpassDriver &driver, BandpassResults &r)
{
    const Ext V = driver.V;
    const Ext fs = driver.fs;
    const Ext q = driver.q;
    r.VB2 = q * q * (V * Ext(2)) / t;
    r.VB1 = V / (Ext(1.84L) * Power(q, Ext(-2) / Ext(3)) * Power(fl, Ext(4) / Ext(3))
                     * Power(fs, Ext(-4) / Ext(3))
                 - Ext(1));
    r.Fb = (Sqrt(V / r.VB1) + Ext(1)) * fs;
    r.f3high = r.Fb * r.Fb / fl;
    r.C = Ext(145000) / (driver.Re * fs * q * (V / r.VB1 + Ext(1)));
    r.Qtc = Sqrt(V / r.VB2) * q;
    // d is the diameter of a round resonator of area A: A = 10 cm^2 gives d = 3.57 cm.
    const Ext d = Ext(2) * Sqrt(A / Pi());
    r.Lr = d * d * Ext(23400) / (fs * fs * (V / r.VB1 + Ext(1)) * r.VB2) - Ext(0.8L) * d;
    r.gain = Ext(10) * Ln((V + r.VB1) * r.VB2 / (r.VB1 * V));
    r.ripple = Ext(20) * Ln(q * r.Fb / (Ext(0.4L) * fs));
}
