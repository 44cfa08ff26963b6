// What the engine pays for yielding per token.
#include "platform/vb/DoEvents.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_DoEvents(benchmark::State& state)
{
    for (auto _ : state)
        platform::DoEvents();
}
BENCHMARK(BM_DoEvents);

// With a million calls per iteration, the reported milliseconds read directly as nanoseconds a
// call, loop included.
static void BM_DoEventsMillion(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i)
            platform::DoEvents();
    }
}
BENCHMARK(BM_DoEventsMillion)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before QApplication, which loads its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
