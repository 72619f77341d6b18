// The sweep engine of the filter simulation: every fault a step can raise
// reaches the caller, wherever in the ladder the faulting component sits.
#include "crossovers/fltsim_calc.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

class CountingTarget : public FilterPlotTarget {
public:
    void Cross(int, int, TColor) override { ++crosses; }
    void MarkerHit(Ext) override {}
    int crosses = 0;
};

// The simulation's reset network as "calculate" reads it.
FilterNetwork ResetNetwork()
{
    FilterNetwork n;
    for (int k = 0; k < 5; ++k)
        n[k] = {k == 2 || k == 4 ? 0.001L : 1000000.0L, 0.001L, 1000000.0L};
    return n;
}

enum class Fault { Overflow, ZeroDivide, InvalidOp };

struct FaultCase {
    const char *what;
    int component;
    FilterComponent values;
    Fault fault;
};

// A resistance so small that the reactance over it overflows the angle's
// ratio: a series branch (4, 2) uses its angle only where the optimiser could
// drop it, a shunt branch (3, 1, 0) uses it in the parallel sum.
const std::vector<FaultCase> &FaultCases()
{
    static const std::vector<FaultCase> cases = {
        {"tiny R, 1 H in component4", 4, {1e-4931L, 1000, 1000000}, Fault::Overflow},
        {"tiny R, 1 H in component3", 3, {1e-4931L, 1000, 1000000}, Fault::Overflow},
        {"tiny R, 1 H in component2", 2, {1e-4931L, 1000, 1000000}, Fault::Overflow},
        {"tiny R, 1 H in component1", 1, {1e-4931L, 1000, 1000000}, Fault::Overflow},
        {"tiny R, 1 H in component0", 0, {1e-4931L, 1000, 1000000}, Fault::Overflow},
        // -6 ohm across the speaker's 6 ohm: the parallel sum has no real part.
        {"-6 ohm across 6 ohm", 1, {-6, 0.001L, 1000000}, Fault::ZeroDivide},
    };
    return cases;
}

void ExpectFault(Fault fault, const std::function<void()> &run, const char *what)
{
    switch (fault) {
    case Fault::Overflow:
        EXPECT_THROW(run(), EOverflow) << what;
        break;
    case Fault::ZeroDivide:
        EXPECT_THROW(run(), EZeroDivide) << what;
        break;
    case Fault::InvalidOp:
        EXPECT_THROW(run(), EInvalidOp) << what;
        break;
    }
}

TEST(FilterSweepFaults, RaisedInEveryPositionOfTheLadder)
{
    for (const FaultCase &c : FaultCases()) {
        FilterNetwork n = ResetNetwork();
        n[c.component] = c.values;
        if (c.fault == Fault::ZeroDivide)
            n[0] = {6, 0.001L, 1000000};
        // The sweep, whose steps run unchecked first, and one step on its own.
        CountingTarget target;
        ExpectFault(c.fault, [&] { SweepFilter(n, 18, 27000, false, -3, target); }, c.what);
        EXPECT_EQ(target.crosses, 0) << c.what; // the very first step faults
        ExpectFault(c.fault, [&] { EvaluateFilter(n, 100); }, c.what);
    }
}

TEST(FilterSweepFaults, AFaultInALaterStepKeepsTheEarlierPoints)
{
    // R 1e-4920 ohm with 1 H overflows only once 2 pi f / R passes the
    // largest extended value, somewhere inside the sweep.
    FilterNetwork n = ResetNetwork();
    n[4] = {1e-4928L, 1000, 1000000};
    CountingTarget target;
    EXPECT_THROW(SweepFilter(n, 18, 27000, false, -3, target), EOverflow);
    EXPECT_GT(target.crosses, 0);
}

// Each step of this network draws its level on the 0 dB line, so the
// columns drawn tell which steps were: exactly those before the faulting
// one, whichever of the network's series branches faults.
TEST(FilterSweepFaults, PointsStopAtTheFaultingStep)
{
    class ColumnTarget : public FilterPlotTarget {
    public:
        void Cross(int x, int, TColor) override { columns.insert(x); }
        void MarkerHit(Ext) override {}
        std::set<int> columns;
    };
    const int from = FilterSweepIndex(18);
    for (int component : {4, 2}) {
        FilterNetwork n = ResetNetwork();
        n[component] = {1e-4928L, 1000, 1000000};
        int faulting = from;
        while (faulting <= FilterSweepIndex(27000) && [&] {
            try {
                EvaluateFilter(n, faulting);
                return true;
            } catch (const EOverflow &) {
                return false;
            }
        }())
            ++faulting;
        ASSERT_GT(faulting, from + 10) << component;
        ASSERT_LE(faulting, FilterSweepIndex(27000)) << component;

        std::set<int> expected;
        for (int i = from; i < faulting; ++i)
            expected.insert(FilterColumn(i, false));
        ColumnTarget target;
        EXPECT_THROW(SweepFilter(n, 18, 27000, false, -3, target), EOverflow) << component;
        EXPECT_EQ(target.columns, expected) << component;
    }
}

// The fault flags are looked at once per sweep: flags left raised by earlier
// arithmetic elsewhere are not the sweep's.
TEST(FilterSweepFaults, FlagsRaisedBeforeTheSweepAreNotItsFaults)
{
    CountingTarget clean;
    SweepFilter(ResetNetwork(), 18, 27000, false, -3, clean);
    std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    CountingTarget target;
    EXPECT_NO_THROW(SweepFilter(ResetNetwork(), 18, 27000, false, -3, target));
    EXPECT_EQ(target.crosses, clean.crosses);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The steps' frequencies are kept in a table that grows as indices are
// asked for: a step's frequency does not depend on what was asked before.
TEST(FilterSweepSteps, FrequencyOfAStepIsTheSameWhateverWasAskedBefore)
{
    const FilterNetwork n = ResetNetwork();
    const Ext middle = EvaluateFilter(n, 300).f;
    const Ext high = EvaluateFilter(n, 2000).f; // grows the table upwards
    const Ext low = EvaluateFilter(n, -300).f;  // and downwards
    EXPECT_EQ(EvaluateFilter(n, 300).f, middle);
    EXPECT_EQ(EvaluateFilter(n, 2000).f, high);
    EXPECT_NEAR(static_cast<double>(low.value()), 20 * std::exp(-300 / 72.0), 1e-6);
    EXPECT_NEAR(static_cast<double>(high.value()) / (20 * std::exp(2000 / 72.0)), 1, 1e-5);
}

} // namespace
