#include "urps_calc.h"

namespace {
// A port tuned so low that the vented-box model becomes a closed box.
const Ext A0 = 0.0001L;
// Leakage losses so small that they vanish.
const Ext K1 = 1000000;
} // namespace

void DesignUrpsEqualizer(const UrpsInputs &in, UrpsEqualizer &eq)
{
    eq.Vx = in.VAS / (in.Qp * in.Qp / (in.Qts * in.Qts) - Ext(1));
    const Ext r = Sqrt(in.VAS / in.VB + Ext(1));
    eq.fc = r * in.Fs;
    eq.Qtc = r * in.Qts;
    eq.k = (eq.fc / in.fp - eq.Qtc / in.Qp) / (eq.Qtc / in.Qp - in.fp / eq.fc);
    eq.R1 = Ext(1) / (Ext(2) * Pi() * eq.fc * in.C2 * Ext(2) * eq.Qtc * (eq.k + Ext(1)));
    eq.R2 = Ext(2) * eq.k * eq.R1;
    const Ext fcOverFp = eq.fc / in.fp;
    eq.R3 = fcOverFp * fcOverFp * eq.R1;
    const Ext q2 = Ext(2) * eq.Qtc * (eq.k + Ext(1));
    eq.C1 = q2 * q2 * in.C2;
    const Ext fpOverFc = in.fp / eq.fc;
    eq.C3 = fpOverFc * fpOverFc * eq.C1;
}

BoxResponse ClosedBoxModel(Ext f0, Ext V, Ext Qts, Ext VAS) { return RespondBox({V, Qts, f0, VAS}, A0, K1); }
