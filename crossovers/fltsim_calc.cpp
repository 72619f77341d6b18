#include "fltsim_calc.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <vector>

namespace {

// The step's arithmetic is written once for two number types: Ext, which
// raises a floating-point fault at the operation that causes it, and plain
// long double, which only flags it. Both give the same values: Ext is long
// double with checks. A sweep runs all its steps unchecked and looks at the
// flags once; only when one is raised does it run again step by step,
// checking each step that flagged, so that the fault is raised exactly where
// it arises and the points of the steps before it are drawn, as they must.
long double Sqrt(long double x) { return std::sqrt(x); }
long double Ln(long double x) { return std::log(x); }

// The C library's arc tangent on x86 is the FPU's own instruction; issued
// in place, it spares the sweep a call, across which every value held in the
// FPU's registers would have to be stored and loaded again.
long double ArcTan(long double x)
{
#if defined(__x86_64__) || defined(__i386__)
    long double angle;
    asm("fpatan" : "=t"(angle) : "0"(1.0L), "u"(x) : "st(1)");
    return angle;
#else
    return std::atan(x);
#endif
}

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
// square root, which the sweep takes seven times per step; it agrees with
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
// platform's saving and restoring of the mode; on x86 it issues the FPU's
// store-as-integer in place, which is all the C library's lrint does there.
int Nearest(long double v)
{
#if defined(__x86_64__) || defined(__i386__)
    long long n;
    asm("fistpll %0" : "=m"(n) : "t"(v) : "st");
    return static_cast<int>(n);
#else
    return static_cast<int>(std::lrint(v));
#endif
}

// The frequency of a step and the two factors of the reactances that depend
// on it alone.
struct StepFrequency {
    Ext f;
    Ext omega;      // 2 pi f
    Ext inverseOmega; // (1 / (2 pi)) / f
};

// Every sweep walks the same steps, so their frequencies are computed once,
// on the one scale the sweep has. Returns the entries from index `from` to
// `to` in a row.
const StepFrequency *Frequencies(int from, int to)
{
    static std::vector<StepFrequency> table;
    static int first = 0;
    const int last = first + static_cast<int>(table.size()) - 1;
    if (table.empty() || from < first || to > last) {
        const int low = table.empty() ? from : std::min(from, first);
        const int high = table.empty() ? to : std::max(to, last);
        std::vector<StepFrequency> grown;
        grown.reserve(high - low + 1);
        const Ext twoPi = 2 * PiL;
        const int scale = FrequencyScale();
        for (int k = low; k <= high; ++k) {
            const Ext f = Exp((Ln20() + Ext(k) / scale) * FrequencyBaseLn());
            grown.push_back({f, twoPi * f, (1 / twoPi) / f});
        }
        table = std::move(grown);
        first = low;
    }
    return &table[from - first];
}

// A series branch enters the ladder only through its rectangular parts: its
// own magnitude and angle are drawn nowhere. Their faults still count, and
// they can only arise in the sum of squares under the root and in the ratio
// under the arc tangent (the root of a sum of squares and the arc tangent of
// any number fault on nothing). So only those two are computed, in the
// order the full computation would take them.
template <class T> struct SeriesBranch {
    T re;
    T im;
    T squares;
    T ratio;
};

template <class T> SeriesBranch<T> SeriesFromRectangular(T re, T im) { return {re, im, re * re + im * im, im / re}; }

// Every value a step computes, the unused ones included: a fault flagged by
// any of them must reach the caller.
template <class T> struct StepValues {
    Phasor<T> z0, z1, z3; // the shunt branches
    SeriesBranch<T> z2, z4;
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

template <class T> T Reactance(const SiComponent &c, const StepFrequency &step)
{
    return T(step.omega.value()) * T(c.L.value()) - T(step.inverseOmega.value()) / T(c.C.value());
}

template <class T> StepValues<T> Step(const SiNetwork &n, const StepFrequency &step)
{
    StepValues<T> v;
    // Component by component, as the faults must be met in this order.
    v.z0 = FromRectangular<T>(T(n[0].R.value()), Reactance<T>(n[0], step));
    v.z1 = FromRectangular<T>(T(n[1].R.value()), Reactance<T>(n[1], step));
    v.z2 = SeriesFromRectangular<T>(T(n[2].R.value()), Reactance<T>(n[2], step));
    v.z3 = FromRectangular<T>(T(n[3].R.value()), Reactance<T>(n[3], step));
    v.z4 = SeriesFromRectangular<T>(T(n[4].R.value()), Reactance<T>(n[4], step));

    v.za = Parallel(v.z0, v.z1);
    v.s1 = FromRectangular<T>(v.za.re + v.z2.re, v.za.im + v.z2.im);
    v.h1 = v.za.mag / v.s1.mag;
    v.theta1 = v.za.angle - v.s1.angle;
    v.zb = Parallel(v.s1, v.z3);
    v.zin = FromRectangular<T>(v.zb.re + v.z4.re, v.zb.im + v.z4.im);

    v.level = v.h1 * v.zb.mag / v.zin.mag;
    v.levelDb = 20 * Ln(v.level) / T(Ln10().value());
    v.phase = (v.theta1 + v.zb.angle) - v.zin.angle;
    return v;
}

// What the diagram shows of a step.
struct PlotValues {
    long double levelDb;
    long double phase;
    long double zin;
    // Nothing is drawn from the series branches' own values, but the faults
    // they flag count: kept here so that the optimiser cannot drop them.
    long double seriesBranches[4];
};

// Runs the steps without checks and stores every step's values, which the
// caller draws once the flags say that no step faulted. Kept out of line, so
// that every operation has run, and flagged what it flags, when the caller
// looks at the flags; everything inside is inlined, so that values stay in
// the FPU's registers between the operations.
__attribute__((noipa, flatten)) void UncheckedSweep(const SiNetwork &n, const StepFrequency *steps, int count,
                                                    PlotValues *out)
{
    for (int s = 0; s < count; ++s) {
        const StepValues<long double> v = Step<long double>(n, steps[s]);
        out[s] = {v.levelDb, v.phase, v.zin.mag, {v.z2.squares, v.z2.ratio, v.z4.squares, v.z4.ratio}};
    }
}

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// One step, checked when it flags: the fault is raised at its operation.
PlotValues CheckedStep(const SiNetwork &n, const StepFrequency &step)
{
    std::feclearexcept(kFaults);
    PlotValues values;
    UncheckedSweep(n, &step, 1, &values);
    const int flagged = std::fetestexcept(kFaults);
    if (flagged == 0)
        return values;
    std::feclearexcept(kFaults);
    Step<Ext>(n, step); // raises the fault where it arises
    if (flagged & FE_DIVBYZERO)
        throw EZeroDivide();
    if (flagged & FE_INVALID)
        throw EInvalidOp();
    throw EOverflow();
}

// Draws one step with the diagram's scales and bounds; the bounds are strict
// on both sides. A drawn value lies within its bounds, so the plain
// arithmetic here cannot fault.
void PlotStep(const PlotValues &p, const StepFrequency &step, int x, long double marker, FilterPlotTarget &target)
{
    if (p.phase > -4.2L && p.phase < 3.3L)
        target.Cross(x, Nearest(kZeroPhaseRow - 33 * p.phase), clLime);
    if (p.zin > 0.1L && p.zin < 25)
        target.Cross(x, Nearest(250 - 10 * p.zin), clRed);
    if (p.levelDb > -40 && p.levelDb < 10) {
        const int y = Nearest(kZeroLevelRow - 5 * p.levelDb);
        target.Cross(x, y, clYellow);
        if (p.levelDb > marker - 0.15L && p.levelDb < marker + 0.15L) {
            target.Cross(x, y, clRed);
            target.MarkerHit(step.f);
        }
    }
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
    const int x = Nearest((1.125L * Ext(i) + 10).value());
    return hfMode ? x - 523 : x;
}

FilterPoint EvaluateFilter(const FilterNetwork &network, int i)
{
    const StepFrequency &step = *Frequencies(i, i);
    const PlotValues p = CheckedStep(ToSi(network), step);
    return {step.f, p.levelDb, p.phase, p.zin};
}

void SweepFilter(const FilterNetwork &network, int fromHz, int toHz, bool hfMode, int markerLevel,
                 FilterPlotTarget &target)
{
    const SiNetwork si = ToSi(network);
    const int from = FilterSweepIndex(fromHz);
    const int to = FilterSweepIndex(toHz);
    if (to < from)
        return;
    const int count = to - from + 1;
    // A copy: the target's drawing may evaluate other steps, which may grow
    // the table.
    const StepFrequency *first = Frequencies(from, to);
    const std::vector<StepFrequency> steps(first, first + count);
    std::vector<PlotValues> values(count);
    std::feclearexcept(kFaults);
    UncheckedSweep(si, steps.data(), count, values.data());
    const bool faulted = std::fetestexcept(kFaults) != 0;
    const long double marker = markerLevel;
    for (int s = 0; s < count; ++s) {
        if (faulted)
            values[s] = CheckedStep(si, steps[s]);
        PlotStep(values[s], steps[s], FilterColumn(from + s, hfMode), marker, target);
    }
}
