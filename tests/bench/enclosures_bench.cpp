// How long one scroll-bar step takes in the windows that redraw on every
// step, from the change to the finished drawing on screen: the bass horn's
// trace and the subwoofer's three curves. Not a test; run it by hand. Each
// measured step is a function of its own (Measured...), so that
// count_instructions.sh can count it.
#include "enclosures/basshorn.h"
#include "enclosures/urps.h"

#include "gui/harness.h"
#include "window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

__attribute__((noinline)) void MeasuredStep(TScrollBar *bar, int position)
{
    DragThumb(bar, position); // as the user moves it
    QCoreApplication::processEvents();
}

// Alternates the bar between two positions, one step per iteration, and lets
// the window repaint.
void Steps(benchmark::State &state, TScrollBar *bar, int a, int b, const std::function<void()> &beforeStep = {})
{
    QCoreApplication::processEvents(); // the first paint of the window is not a step's
    int position = a;
    for (auto _ : state) {
        if (beforeStep) {
            state.PauseTiming();
            beforeStep();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        position = position == a ? b : a;
        MeasuredStep(bar, position);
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

// The same for a horn short enough to be drawn: the default one, 219 cm.
void BM_DrawnHornStepWithTableShown(benchmark::State &state)
{
    Form8->Show();
    Form8->SpeedButton2->click();
    Form8->ScrollBar1->SetPosition(2340);
    Form8->ScrollBar2->SetPosition(55);
    Steps(state, Form8->ScrollBar2, 55, 56, [] { Form8->CheckBox3->SetChecked(true); });
}

// Dragging on: the table is already off.
void BM_HornStep(benchmark::State &state)
{
    LongHorn();
    Steps(state, Form8->ScrollBar2, 30, 31);
}

__attribute__((noinline)) void MeasuredClick(QAbstractButton *button)
{
    button->click();
    QCoreApplication::processEvents();
}

// "calculate" with the table: two traces that list all 790 steps.
void BM_HornCalculateWithTable(benchmark::State &state)
{
    LongHorn();
    QCoreApplication::processEvents();
    for (auto _ : state)
        MeasuredClick(Form8->Button2);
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

// So does the C2 bar.
void BM_SubwooferC2Step(benchmark::State &state)
{
    Form10->Show();
    Steps(state, Form10->ScrollBar4, 15, 16);
}

} // namespace

BENCHMARK(BM_HornStepWithTableShown)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_DrawnHornStepWithTableShown)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_HornStep)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_HornCalculateWithTable)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_SubwooferReadOutStep)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_SubwooferQpStep)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK(BM_SubwooferC2Step)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
