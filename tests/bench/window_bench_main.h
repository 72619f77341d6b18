#pragma once
// The main of a benchmark program that measures windows: the whole window
// set, offscreen unless a display is asked for, errors written to the log
// instead of a modal box.
//
// ZELK_BENCH_ITERATIONS=N makes every benchmark that applies FixedIterations
// run exactly N steps, so that an instruction count (tests/bench/
// count_instructions.sh) can be divided by a known number of steps.
#include "platform/application.h"
#include "shell/windowset.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

inline void FixedIterations(benchmark::internal::Benchmark *b)
{
    if (const char *n = std::getenv("ZELK_BENCH_ITERATIONS"))
        b->Iterations(std::atoi(n));
}

inline int RunWindowBenchmarks(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplicationInitialize();
    SetErrorSink([](const QString &, const QString &message) { qWarning("error box: %s", qPrintable(message)); });
    CreateWindowSet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyWindowSet();
    return 0;
}
