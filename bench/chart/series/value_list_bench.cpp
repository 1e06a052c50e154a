// The monitor feed at steady state: each second every series gets one point at the end
// and loses its oldest one, holding one day of one-second points. The axes read the
// extremes after every change.
#include "chart/series/value_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kyr {
namespace {

constexpr int WindowPoints = 86401;
constexpr double OneSecond = 1.0 / 86400;
constexpr double Day0 = 46000.0; // a date-time in 2025

enum class Signal { Noisy, Flat, Falling };

double Reading(Signal signal, long tick)
{
    switch (signal) {
    case Signal::Flat:
        return 0.0;
    case Signal::Falling:
        return 1e6 - static_cast<double>(tick); // the oldest point is always the highest
    case Signal::Noisy:
        break;
    }
    return 1.0 + 0.5 * std::sin(static_cast<double>(tick) * 0.001) + 0.01 * static_cast<double>(tick % 7);
}

void ReadExtremes(const TChartValueList &x, const TChartValueList &y)
{
    benchmark::DoNotOptimize(x.Lowest());
    benchmark::DoNotOptimize(x.Highest());
    benchmark::DoNotOptimize(y.Lowest());
    benchmark::DoNotOptimize(y.Highest());
}

// One tick of one series: append, read, drop the oldest, read.
void FeedTick(benchmark::State &state, Signal signal)
{
    TChartValueList x(nullptr, "X");
    TChartValueList y(nullptr, "Y");
    x.SetOrder(loAscending);
    long tick = 0;
    for (; tick < WindowPoints - 1; ++tick) {
        x.InsertOrdered(Day0 + static_cast<double>(tick) * OneSecond);
        y.InsertAt(y.Count(), Reading(signal, tick));
    }
    for (auto _ : state) {
        const int index = x.InsertOrdered(Day0 + static_cast<double>(tick) * OneSecond);
        y.InsertAt(index, Reading(signal, tick));
        ReadExtremes(x, y);
        x.RemoveAt(0);
        y.RemoveAt(0);
        ReadExtremes(x, y);
        ++tick;
    }
    state.counters["points"] = x.Count();
    state.counters["capacity"] = x.Capacity();
}

void BM_FeedTickNoisy(benchmark::State &state)
{
    FeedTick(state, Signal::Noisy);
}
void BM_FeedTickFlat(benchmark::State &state)
{
    FeedTick(state, Signal::Flat);
}
// Worst case: every removal takes away the only copy of the highest reading, so each
// read after it rescans the window.
void BM_FeedTickFalling(benchmark::State &state)
{
    FeedTick(state, Signal::Falling);
}

// For comparison: the same tick with a plain array that moves every item on removal and
// rescans the extremes on each read after a change.
void BM_FeedTickPlainArrayReference(benchmark::State &state)
{
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(WindowPoints + 1000);
    y.reserve(WindowPoints + 1000);
    long tick = 0;
    for (; tick < WindowPoints - 1; ++tick) {
        x.push_back(Day0 + static_cast<double>(tick) * OneSecond);
        y.push_back(Reading(Signal::Noisy, tick));
    }
    const auto rescan = [&] {
        const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.end());
        const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.end());
        benchmark::DoNotOptimize(*xLow + *xHigh + *yLow + *yHigh);
    };
    for (auto _ : state) {
        x.push_back(Day0 + static_cast<double>(tick) * OneSecond);
        y.push_back(Reading(Signal::Noisy, tick));
        rescan();
        x.erase(x.begin());
        y.erase(y.begin());
        rescan();
        ++tick;
    }
}

BENCHMARK(BM_FeedTickNoisy);
BENCHMARK(BM_FeedTickFlat);
BENCHMARK(BM_FeedTickFalling);
BENCHMARK(BM_FeedTickPlainArrayReference);

} // namespace
} // namespace kyr
