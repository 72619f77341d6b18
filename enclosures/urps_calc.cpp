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

BoxModel ClosedBoxModel(Ext f0, Ext V, Ext Qts, Ext VAS)
{
    BoxModel m;
    m.f0 = f0;
    const Ext h = A0 / f0;
    m.A = h * h;
    m.D = m.A / Qts + A0 / (K1 * f0);
    m.C = A0 / (f0 * Qts * K1) + m.A + Ext(1) + VAS / V;
    m.E = Ext(1) / Qts + A0 / (K1 * f0);
    return m;
}

Ext BoxModelLevel(const BoxModel &m, Ext f)
{
    const Ext x = f / m.f0;
    const Ext x2 = x * x;
    const Ext x4 = x2 * x2;
    const Ext u = x4 - m.C * x2 + m.A;
    const Ext w = m.D * x - m.E * x2 * x;
    const Ext magnitude = x4 / Sqrt(w * w + u * u);
    static const Ext ln10 = Ln(Ext(10));
    return Ext(20) * Ln(magnitude) / ln10;
}
