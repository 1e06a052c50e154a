// The floor under the chart benchmarks: the application, the readings and a picture of the chart's
// size filled white each frame, with no chart at all. Its peak memory is what a process of this
// program holds before any chart library adds to it.
#include "voltage_readings.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace kyr::bench {
namespace {

void BM_EmptyApplication(benchmark::State &state)
{
    const ApplicationReady application;
    benchmark::DoNotOptimize(Lines(ReadingKindOf(state, 0)).data());
    QImage image(ChartWidth, ChartHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_EmptyApplication)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
