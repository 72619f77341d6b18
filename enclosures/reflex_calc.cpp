#include "reflex_calc.h"

Ext BoxInputOrTiny(Ext value) { return value == 0 ? Ext(1e-9L) : value; }

Ext BoxLeakage(Ext vb)
{
    if (vb < 10)
        return 15;
    if (vb < 30)
        return 10;
    if (vb < 100)
        return 7;
    return 5;
}

Ext IdealBoxVolume(Ext vas, Ext qts) { return vas / (Ext(0.707L) * Ext(0.707L) / (qts * qts) - 1); }

// The order of C's sum is part of the result: adding A and 1 to the first
// term one by one moves the last bit of some levels (though no level shown
// and no point drawn).
BoxResponse RespondBox(const BoxDriver &d, Ext fb, Ext QL)
{
    BoxResponse a;
    a.Fs = d.Fs;
    const Ext h = fb / d.Fs;
    a.A = h * h;
    a.D = a.A / d.Qts + fb / (QL * d.Fs);
    a.C = fb / (d.Fs * d.Qts * QL) + (a.A + 1) + d.VAS / d.Vb;
    a.E = 1 / d.Qts + fb / (QL * d.Fs);
    return a;
}

Ext BoxLevelDb(const BoxResponse &a, Ext f)
{
    const Ext x = f / a.Fs;
    const Ext x2 = x * x;
    const Ext x4 = x2 * x2;
    const Ext re = x4 - a.C * x2 + a.A;
    const Ext im = a.D * x - a.E * x2 * x;
    const Ext magnitude = x4 / Sqrt(im * im + re * re);
    static const Ext ln10 = Ln(10);
    return 20 * Ln(magnitude) / ln10;
}

BoxAlignment AlignBox(const BoxDriver &d, Ext fb, Ext QL)
{
    BoxAlignment a;
    const Ext r = Sqrt(d.VAS / d.Vb + 1);
    a.Qtc = r * d.Qts;
    a.fc = r * d.Fs;
    static_cast<BoxResponse &>(a) = RespondBox(d, fb, QL);
    return a;
}
