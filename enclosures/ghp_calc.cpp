/*
 * Formulas of the high-pass-capacitor window: input guards first, then HighpassBoxResults, which
 * derives each result directly from the inputs.
 */
#include "ghp_calc.h"

Ext HighpassBoxVolume(int position) { return Ext(151) - Ext(position) / 100; }

Ext HighpassLeOrTiny(Ext le) { return le == 0 ? Ext(1e-5L) : le; }

Ext HighpassQts(Ext typed, bool raised)
{
    const Ext qts = raised ? typed * 1.05L : typed;
    return qts == 0 ? Ext(0.1L) : qts;
}

HighpassBox HighpassBoxResults(const HighpassBoxInputs &in)
{
    HighpassBox r;
    const Ext factor = 265000 / (in.Le - 0.1L);
    r.C = factor * in.Qts / (in.Re * in.Fs);
    r.f3 = 0.7L * in.Fs / in.Qts;
    r.U = Sqrt(in.P * in.Re);
    // Example: VAS 39, Vb 25, Qts 0.43 gives Sqrt(2.56) * 0.43 = 0.688.
    r.Qtc = Sqrt(in.VAS / in.Vb + 1) * in.Qts;
    return r;
}
