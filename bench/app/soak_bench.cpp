// Two simulated days of the program's work, as fast as it goes: every tick polls four simulated
// monitors on loopback, feeds the window's five charts and writes a log line, with a clock that
// moves on a second per tick. Once the first day has filled the charts' rolling window, the
// resident memory must stay flat: it may grow by less than 2 MB over the second day. The log
// must hold one line per tick and no GET may fail. Run by hand: the two days take about 25 minutes
// (the soak gives its loopback connects 5 ms, not the poll's 50 ms, which every connect waits out).
// The window tests run a few minutes of it.
#include "support/soak_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace kyr::bench {
namespace {

constexpr int kTicksPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr qint64 kMostGrowthOverTheSecondDay = 2 * 1024 * 1024;

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "kyr_soak_bench";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    }
}

void BM_SoakTwoDays(benchmark::State &state)
{
    EnsureApplication();
    for (auto _ : state) {
        QTemporaryDir root;
        test::SoakRun soak(root.path(), EncodeDate(2025, 1, 1));
        if (soak.StartError()) {
            state.SkipWithError(soak.StartError()->toStdString().c_str());
            return;
        }
        const qint64 atStart = test::ResidentBytes();
        qint64 afterOneDay = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        // An hour at a time, with a progress line every six: the run takes hours of real time.
        for (int hour = 1; hour <= 2 * kHoursPerDay; ++hour) {
            soak.Run(kTicksPerHour);
            if (hour == kHoursPerDay)
                afterOneDay = test::ResidentBytes();
            if (hour % 6 == 0)
                std::fprintf(stderr, "%2d h: %.1f ticks/s, resident %.1f MB\n", hour,
                             soak.Ticks() * 1000.0 / elapsed.elapsed(), test::ResidentBytes() / kMegabyte);
        }
        const qint64 afterTwoDays = test::ResidentBytes();

        state.counters["ticks_per_s"] = benchmark::Counter(soak.Ticks(), benchmark::Counter::kIsRate);
        state.counters["rss_0h_MB"] = atStart / kMegabyte;
        state.counters["rss_24h_MB"] = afterOneDay / kMegabyte;
        state.counters["rss_48h_MB"] = afterTwoDays / kMegabyte;
        if (soak.LoggedLines() != soak.Ticks())
            state.SkipWithError("the log does not hold one line per tick");
        else if (soak.Poll().GetErrorCount() != 0)
            state.SkipWithError("a GET failed");
        else if (afterTwoDays - afterOneDay >= kMostGrowthOverTheSecondDay)
            state.SkipWithError("the resident memory grew by 2 MB or more over the second day");
    }
}
BENCHMARK(BM_SoakTwoDays)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace kyr::bench
