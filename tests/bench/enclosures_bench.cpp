// How long one scroll-bar step takes in the windows that redraw on every
// step, from the change to the finished drawing on screen: the bass horn's
// trace and the subwoofer's three curves. Not a test; run it by hand.
#include "enclosures/basshorn.h"
#include "enclosures/urps.h"

#include "gui/harness.h"
#include "window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Alternates the bar between two positions, one step per iteration, and lets
// the window repaint.
void Steps(benchmark::State &state, TScrollBar *bar, int a, int b, const std::function<void()> &beforeStep = {})
{
    int position = a;
    for (auto _ : state) {
        if (beforeStep) {
            state.PauseTiming();
            beforeStep();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        position = position == a ? b : a;
        DragThumb(bar, position); // as the user moves it
        QCoreApplication::processEvents();
    }
}

// Neck 5 cm at 30 Hz: 790 steps, the longest trace the bars reach with the
// exponential profile.
void LongHorn()
{
    Form8->Show();
    Form8->SpeedButton2->click();
    Form8->ScrollBar1->SetPosition(500);
    Form8->ScrollBar2->SetPosition(30);
}

// The table is shown when the bar moves: the step unchecks it, which traces
// once, and then traces again.
void BM_HornStepWithTableShown(benchmark::State &state)
{
    LongHorn();
    Steps(state, Form8->ScrollBar2, 30, 31, [] { Form8->CheckBox3->SetChecked(true); });
}

// Dragging on: the table is already off.
void BM_HornStep(benchmark::State &state)
{
    LongHorn();
    Steps(state, Form8->ScrollBar2, 30, 31);
}

// "calculate" with the table: two traces that list all 790 steps.
void BM_HornCalculateWithTable(benchmark::State &state)
{
    LongHorn();
    for (auto _ : state) {
        Form8->Button2->click();
        QCoreApplication::processEvents();
    }
}

void BM_SubwooferReadOutStep(benchmark::State &state)
{
    Form10->Show();
    Steps(state, Form10->ScrollBar2, 50, 51);
}

// The Qp bar recalculates twice per step: once from its field, once itself.
void BM_SubwooferQpStep(benchmark::State &state)
{
    Form10->Show();
    Steps(state, Form10->ScrollBar3, 707, 708);
}

} // namespace

BENCHMARK(BM_HornStepWithTableShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HornStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HornCalculateWithTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubwooferReadOutStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubwooferQpStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
