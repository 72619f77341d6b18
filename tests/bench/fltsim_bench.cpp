// How long "  draw online " takes per scroll-bar step of a passive window: the
// hand-over, the reading of the fifteen fields and the full sweep with its
// drawing. Not a test; run it by hand. Each measured step is a function of
// its own (Measured...), so that count_instructions.sh can count it.
#include "crossovers/fltsim_calc.h"
#include "crossovers/fltsim.h"
#include "crossovers/ptp12.h"

#include "window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

class NullTarget : public FilterPlotTarget {
public:
    void Cross(int x, int y, TColor color) override { benchmark::DoNotOptimize(x + y + static_cast<int>(color)); }
    void MarkerHit(Ext f) override { benchmark::DoNotOptimize(f); }
};

// One step of the 12 dB low-pass's frequency bar and the repaint it asks for.
__attribute__((noinline)) void MeasuredHandOver(int position)
{
    Form19->ScrollBar1->SetPosition(position);
    QCoreApplication::processEvents();
}

__attribute__((noinline)) void MeasuredSweep(const FilterNetwork &network, FilterPlotTarget &target)
{
    SweepFilter(network, 18, 27000, false, -3, target);
}

void OnlineStep(benchmark::State &state, bool shown)
{
    Form30->CheckBox2->SetChecked(true);
    if (shown)
        Form30->Show();
    else
        Form30->Hide();
    QCoreApplication::processEvents(); // the first paint of the window is not a step's
    int position = 1000;
    for (auto _ : state) {
        position = position == 1000 ? 1001 : 1000;
        MeasuredHandOver(position);
    }
    Form30->CheckBox2->SetChecked(false);
}

void BM_OnlineHandOverHidden(benchmark::State &state) { OnlineStep(state, false); }
void BM_OnlineHandOverShown(benchmark::State &state) { OnlineStep(state, true); }

void BM_SweepOnly(benchmark::State &state)
{
    Form19->Button1->Click();
    const FilterNetwork network = Form30->ComponentValues();
    NullTarget target;
    for (auto _ : state)
        MeasuredSweep(network, target);
}

} // namespace

BENCHMARK(BM_OnlineHandOverHidden)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_OnlineHandOverShown)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_SweepOnly)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
