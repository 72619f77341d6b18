#include "fltsim_calc.h"

#include <cfenv>
#include <cmath>
#include <vector>

namespace {

// The step's arithmetic is written once for two number types: Ext, which
// raises a floating-point fault at the operation that causes it, and plain
// long double, which only flags it. Both give the same values: Ext is long
// double with checks. The sweep runs each step unchecked and, only when the
// step flagged a fault, runs it again checked so that the fault is raised
// exactly where it arises. Nothing of a step is drawn before the step is
// complete, so the points of the earlier steps stay, as they must.
long double Sqrt(long double x) { return std::sqrt(x); }
long double ArcTan(long double x) { return std::atan(x); }
long double Ln(long double x) { return std::log(x); }

// Cos and Sin of one angle in a single call; the same values as the two
// separate functions.
void CosSin(long double angle, long double &cos, long double &sin) { ::sincosl(angle, &sin, &cos); }

void CosSin(Ext angle, Ext &cos, Ext &sin)
{
    if (std::isinf(angle.value()))
        throw EInvalidOp();
    long double c = 0;
    long double s = 0;
    CosSin(angle.value(), c, s);
    cos = c;
    sin = s;
}

// A complex quantity kept in both forms, as the sweep uses it.
template <class T> struct Phasor {
    T re;
    T im;
    T mag;
    T angle;
};

// Angles are ArcTan of imaginary over real, the principal value: the
// curves rely on it, so no four-quadrant angle here. The magnitude is the
// square root, which the sweep takes nine times per step; it agrees with
// Power(x, 0.5) to the last bits of extended precision.
template <class T> Phasor<T> FromRectangular(T re, T im)
{
    return {re, im, Sqrt(re * re + im * im), ArcTan(im / re)};
}

// a parallel b: the product in polar form over the sum in rectangular form.
template <class T> Phasor<T> Parallel(const Phasor<T> &a, const Phasor<T> &b)
{
    const T product = a.mag * b.mag;
    const T productAngle = a.angle + b.angle;
    const Phasor<T> sum = FromRectangular<T>(a.re + b.re, a.im + b.im);
    const T mag = product / sum.mag;
    const T angle = productAngle - sum.angle;
    T cos;
    T sin;
    CosSin(angle, cos, sin);
    return {cos * mag, sin * mag, mag, angle};
}

// Henry and farad, converted once per sweep.
struct SiComponent {
    Ext R;
    Ext L;
    Ext C;
};
using SiNetwork = std::array<SiComponent, 5>;

SiNetwork ToSi(const FilterNetwork &network)
{
    SiNetwork si;
    for (int k = 0; k < 5; ++k)
        si[k] = {network[k].R, network[k].L / 1000, network[k].C / 1000000};
    return si;
}

// The sweep's own scale: 72 steps per e-fold of frequency.
int FrequencyScale()
{
    static const int k = static_cast<int>(Round(Ext(510) / (Ln(25000) - Ln(20))));
    return k;
}

// The base of the frequency scale is the rounded 2.718281, not e: the curves
// are drawn with it. Power(base, x) is Exp(x * Ln(base)); the logarithm is
// taken once.
Ext FrequencyBaseLn()
{
    static const Ext ln = Ln(2.718281L);
    return ln;
}

Ext Ln20()
{
    static const Ext ln = Ln(20);
    return ln;
}

Ext Ln10()
{
    static const Ext ln = Ln(10);
    return ln;
}

// Round for the diagram's coordinates, which the bounds keep small: to the
// nearest integer, halves to even, in the rounding mode the program always
// runs in. The sweep rounds up to four times per step, so it skips the
// platform's saving and restoring of the mode.
int Nearest(Ext v) { return static_cast<int>(std::lrint(v.value())); }

// The frequency of a step and the two factors of the reactances that depend
// on it alone.
struct StepFrequency {
    Ext f;
    Ext omega;      // 2 pi f
    Ext inverseOmega; // (1 / (2 pi)) / f
};

// Every sweep walks the same steps, so their frequencies are computed once.
const StepFrequency &Frequency(int i, int scale)
{
    static std::vector<StepFrequency> table;
    static int first = 0;
    if (table.empty() || i < first || i >= first + static_cast<int>(table.size())) {
        const int from = table.empty() ? i : std::min(i, first);
        const int to = table.empty() ? i : std::max(i, first + static_cast<int>(table.size()) - 1);
        std::vector<StepFrequency> grown;
        grown.reserve(to - from + 1);
        const Ext twoPi = 2 * PiL;
        for (int k = from; k <= to; ++k) {
            const Ext f = Exp((Ln20() + Ext(k) / scale) * FrequencyBaseLn());
            grown.push_back({f, twoPi * f, (1 / twoPi) / f});
        }
        table = std::move(grown);
        first = from;
    }
    return table[i - first];
}

// Every value a step computes, the unused ones included. The unchecked pass
// hands all of them back to its caller, so the optimiser cannot drop an
// operation whose result nobody reads (a series branch's own magnitude and
// angle) together with the fault it would have flagged.
template <class T> struct StepValues {
    std::array<Phasor<T>, 5> z;
    Phasor<T> za;
    Phasor<T> s1;
    T h1;
    T theta1;
    Phasor<T> zb;
    Phasor<T> zin;
    T level;
    T levelDb;
    T phase;
};

template <class T> StepValues<T> Step(const SiNetwork &n, const StepFrequency &step)
{
    StepValues<T> v;
    for (int k = 0; k < 5; ++k) {
        const T x = T(step.omega.value()) * T(n[k].L.value()) -
                    T(step.inverseOmega.value()) / T(n[k].C.value());
        v.z[k] = FromRectangular<T>(T(n[k].R.value()), x);
    }

    v.za = Parallel(v.z[0], v.z[1]);
    v.s1 = FromRectangular<T>(v.za.re + v.z[2].re, v.za.im + v.z[2].im);
    v.h1 = v.za.mag / v.s1.mag;
    v.theta1 = v.za.angle - v.s1.angle;
    v.zb = Parallel(v.s1, v.z[3]);
    v.zin = FromRectangular<T>(v.zb.re + v.z[4].re, v.zb.im + v.z[4].im);

    v.level = v.h1 * v.zb.mag / v.zin.mag;
    v.levelDb = 20 * Ln(v.level) / T(Ln10().value());
    v.phase = (v.theta1 + v.zb.angle) - v.zin.angle;
    return v;
}

template <class T> FilterPoint PointOf(const StepValues<T> &v, const StepFrequency &step)
{
    return {step.f, Ext(v.levelDb), Ext(v.phase), Ext(v.zin.mag)};
}

// Kept out of line so that every operation of the step has run, and flagged
// what it flags, before the caller looks at the flags.
__attribute__((noipa)) StepValues<long double> UncheckedStep(const SiNetwork &n, const StepFrequency &step)
{
    return Step<long double>(n, step);
}

FilterPoint Evaluate(const SiNetwork &n, int i, int scale)
{
    const StepFrequency &step = Frequency(i, scale);
    constexpr int faults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    std::feclearexcept(faults);
    const StepValues<long double> values = UncheckedStep(n, step);
    const int flagged = std::fetestexcept(faults);
    if (flagged == 0)
        return PointOf(values, step);
    std::feclearexcept(faults);
    Step<Ext>(n, step); // raises the fault where it arises
    if (flagged & FE_DIVBYZERO)
        throw EZeroDivide();
    if (flagged & FE_INVALID)
        throw EInvalidOp();
    throw EOverflow();
}

} // namespace

int FilterSweepIndex(int frequency)
{
    // The bounds use a slightly different scale (about 67.10 per e-fold) from
    // the steps; the sweep therefore covers 492 steps in either mode.
    static const Ext k1 = Ext(510) / (Ln(40000) - Ln(20));
    return static_cast<int>(Round((Ln(frequency) - Ln(20)) * k1 + 0.5L));
}

int FilterColumn(int i, bool hfMode)
{
    const int x = Nearest(1.125L * Ext(i) + 10);
    return hfMode ? x - 523 : x;
}

FilterPoint EvaluateFilter(const FilterNetwork &network, int i)
{
    return Evaluate(ToSi(network), i, FrequencyScale());
}

void SweepFilter(const FilterNetwork &network, int fromHz, int toHz, bool hfMode, int markerLevel,
                 FilterPlotTarget &target)
{
    const SiNetwork si = ToSi(network);
    const int from = FilterSweepIndex(fromHz);
    const int to = FilterSweepIndex(toHz);
    const int scale = FrequencyScale();
    if (from <= to) {
        Frequency(from, scale); // one growth of the table for the whole range
        Frequency(to, scale);
    }
    const Ext marker = markerLevel;
    for (int i = from; i <= to; ++i) {
        const FilterPoint p = Evaluate(si, i, scale);
        const int x = FilterColumn(i, hfMode);
        // The bounds are strict on both sides.
        if (p.phase > -4.2L && p.phase < 3.3L)
            target.Cross(x, Nearest(kZeroPhaseRow - 33 * p.phase), clLime);
        if (p.zin > 0.1L && p.zin < 25)
            target.Cross(x, Nearest(250 - 10 * p.zin), clRed);
        if (p.levelDb > -40 && p.levelDb < 10) {
            const int y = Nearest(kZeroLevelRow - 5 * p.levelDb);
            target.Cross(x, y, clYellow);
            if (p.levelDb > marker - 0.15L && p.levelDb < marker + 0.15L) {
                target.Cross(x, y, clRed);
                target.MarkerHit(p.f);
            }
        }
    }
}
