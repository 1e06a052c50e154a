#pragma once

#include <QApplication>
#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace kyr {
class TChartSeries;
}

namespace kyr::bench {

// The voltage chart of the main window as every benchmark here draws it: four lines of a day of
// one-second readings (and one more), in a picture of the chart's size.
inline constexpr int ChartWidth = 1121;
inline constexpr int ChartHeight = 569;
inline constexpr int LineCount = 4;
inline constexpr int PointsPerLine = 86401;
// 7 March 2026, midnight, as days since 30 December 1899.
inline constexpr double FirstDay = 46088.0;
inline constexpr double OneSecond = 1.0 / 86400;

// Noisy readings fill every pixel column with a tall run of points; smooth ones give short runs,
// which is where a library that draws every segment and one that reduces columns differ least.
enum ReadingKind { Noisy = 0, Smooth = 1 };

// One line of readings around a level of its own, so that the lines stand apart. Noisy: a slow
// drift with random noise (as a monitor in a busy room gives). Smooth: a slow sine with a small
// ripple. The same second of the same line always gives the same reading.
class LineReadings
{
public:
    LineReadings(ReadingKind kind, int line);

    double At(long second) const;

private:
    ReadingKind m_kind;
    int m_line;
    std::vector<float> m_noise; // noisy lines only; repeats after its length, which no line reaches in a run
};

// The readings of the four lines.
const std::vector<LineReadings> &Lines(ReadingKind kind);

// Every benchmark of the charts runs once per kind of readings; the argument says which and the
// label names it. Their CPU time is the whole process's, as Qt may hand work to other threads.
void BothReadingKinds(benchmark::internal::Benchmark *benchmark);
ReadingKind ReadingKindOf(benchmark::State &state, int argument);
QString ReadingKindName(ReadingKind kind);

// Reports the peak resident memory of the whole process so far, as the counter "peak_MiB". It
// tells one chart library's memory only when the benchmark runs alone in its process (see
// peak_memory.sh).
void ReportPeakMemory(benchmark::State &state);

// A day of one-second readings (and one more) added to a chart line.
void FillWithADay(TChartSeries &line, const LineReadings &readings);

// The widget application every chart needs, on the offscreen platform.
void EnsureApplication();

// Saves the picture into the folder KYR_SCREENSHOT_DIR names, if any, to be looked at.
void SavePicture(const QImage &picture, const QString &fileName);

// The first member of a benchmark's charts, so that the application is there before any widget.
struct ApplicationReady
{
    ApplicationReady() { EnsureApplication(); }
};

} // namespace kyr::bench
