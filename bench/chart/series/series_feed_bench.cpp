// The monitor feed through the series: each second one AddPoint per series, DeletePoint(0)
// once it holds more than a day, then the axes read the extremes.
#include "chart/series/chart_series.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace kyr {
namespace {

constexpr int Window = 86400;
constexpr double OneSecond = 1.0 / 86400;
constexpr double Day0 = 46000.0;

void BM_SeriesFeedTick(benchmark::State &state)
{
    TChartSeries series;
    long tick = 0;
    const auto reading = [](long t) { return 1.0 + 0.5 * std::sin(static_cast<double>(t) * 0.001); };
    for (; tick < Window; ++tick)
        series.AddPoint(Day0 + static_cast<double>(tick) * OneSecond, reading(tick), QString(), clDefault);
    for (auto _ : state) {
        series.AddPoint(Day0 + static_cast<double>(tick) * OneSecond, reading(tick), QString(), clDefault);
        if (series.PointCount() > Window)
            series.DeletePoint(0);
        benchmark::DoNotOptimize(series.LowestX() + series.HighestX() + series.LowestY() + series.HighestY());
        ++tick;
    }
    state.counters["points"] = series.PointCount();
}

BENCHMARK(BM_SeriesFeedTick);

} // namespace
} // namespace kyr
