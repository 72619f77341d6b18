/*
 * Formulas behind the bass-horn window. DimensionHorn fills a HornDimensions from the neck
 * diameter and the cut-off frequency. The profile functions give the diameter at each traced step,
 * and the row and length helpers place that step in the 620 cm picture.
 */
#include "basshorn_calc.h"

#include "platform/sysutils.h"

void DimensionHorn(Ext dh, Ext f, HornProfile profile, HornDimensions &h)
{
    h.k = 0;
    h.rh = dh / Ext(2);
    h.AH = h.rh * h.rh * Pi();
    // Speed of sound 34000 cm/s here ...
    const Ext wave = Ext(34000) / (Ext(2) * Pi() * f);
    h.AM = wave * wave * Power(Pi() / Ext(2), Ext(3));
    h.rM = Sqrt(h.AM / Pi());
    // ... and 34400 cm/s here: the lines have always shown these values.
    h.Vd = h.AH * Ext(34400) / (Ext(2) * Pi() * f * Ext(10000));
    h.relSPL = (Ext(5) * Ln(h.AM / h.AH) - Ext(1.5L) * Ln(Ext(10))) / Ext(2);
    // The exponential profile keeps the base gain; the cone's is divided by 1.5 and the
    // hyperbolic's multiplied by 1.5.
    if (profile == HornProfile::Cone)
        h.relSPL = h.relSPL / Ext(1.5L);
    else if (profile == HornProfile::Hypo)
        h.relSPL = h.relSPL * Ext(1.5L);
    // With rM not above rh the logarithm is zero or negative, so L is too.
    h.L = Ext(0.9L) * h.rM * Ln(h.rM / h.rh);
}

Ext ExpoHornConstant(Ext f) { return f / Ext(27.3L); }

Ext ExpoDiameter(int x, Ext rh, Ext k)
{
    const Ext l = Power(Ext(2.72L), Ext(x) * k / Ext(100));
    // Pi cancels, leaving 2*rh*Sqrt(l); at x = 0, l is 1 and the diameter equals the neck
    // diameter.
    return Ext(2) * Sqrt(rh * rh * Pi() * l / Pi());
}

Ext ConeSlope(Ext rh, Ext rM, Ext L) { return Tan((rM - rh) / L) * Ext(1.85L); }

Ext ConeDiameter(int x, Ext rh, Ext s) { return Ext(x) * s + rh * Ext(1.85L); }

Ext HypoDiameter(int x, Ext rh, Ext rM) { return (Power(rh, Ext(x) / rM) + rh) * Ext(1.85L); }

int HornLowerEdgeRow(Ext rh, Ext d)
{
    // Example: rh 10, d 20 gives (0.2 + 30) / 3 + 281 = 291.07, row 291; the upper edge gives (5 -
    // 30) / 3 + 279 = 270.67, row 271.
    return static_cast<int>(Round((rh / Ext(50) + Ext(1.5L) * d) / Ext(3) + Ext(281)));
}

int HornUpperEdgeRow(Ext rh, Ext d)
{
    return static_cast<int>(Round((rh / Ext(2) - Ext(1.5L) * d) / Ext(3) + Ext(279)));
}

namespace {
const Ext PictureLength = 620;
}

bool HornTooLong(Ext L) { return L > PictureLength; }
bool HornDrawable(Ext L) { return L < PictureLength; }

QString HornTableLine(Ext d, int x)
{
    return QStringLiteral("d= ") + Format(QStringLiteral("%5.1f"), {d}) + QStringLiteral("     x= ")
           + IntToStr(x);
}
