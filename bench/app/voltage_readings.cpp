/*
 * Builds the repeatable readings that the chart benchmarks plot, along with the helpers they
 * share: per-kind registration and labelling, a peak-memory counter, filling a series with a day
 * of points, a headless widget application, and optional picture saving. Lines builds the four
 * LineReadings of each kind once and hands out references to them, so every benchmark of one kind
 * plots identical values.
 */
#include "voltage_readings.h"

#include "chart/series/chart_series.h"

#include <sys/resource.h>

#include <cmath>
#include <numbers>
#include <random>

namespace kyr::bench {

LineReadings::LineReadings(ReadingKind kind, int line) : m_kind(kind), m_line(line)
{
    if (kind != Noisy)
        return;
    // The table holds 2^18 = 262,144 values, and At indexes it by the second modulo that size.
    // Seeding by line number makes each line's noise different from the others but the same on
    // every run.
    m_noise.resize(1 << 18);
    std::mt19937 random(7 + unsigned(line));
    std::normal_distribution<float> noise(0, 0.03f);
    for (float &value : m_noise)
        value = noise(random);
}

double LineReadings::At(long second) const
{
    const double level = 0.4 + 0.5 * m_line;
    if (m_kind == Noisy) {
        const double drift = 0.15 * std::sin(double(second) / 5000.0 + m_line);
        return level + drift + m_noise[std::size_t(second) % m_noise.size()];
    }
    // A period of twelve hours, and a ripple of 30 seconds about two pixels high.
    constexpr double turn = 2 * std::numbers::pi;
    const double wave = 0.3 * std::sin(turn * double(second) / 43200.0 + m_line);
    const double ripple = 0.01 * std::sin(turn * double(second) / 30.0);
    return level + wave + ripple;
}

const std::vector<LineReadings> &Lines(ReadingKind kind)
{
    const auto made = [](ReadingKind of) {
        std::vector<LineReadings> lines;
        for (int line = 0; line < LineCount; ++line)
            lines.emplace_back(of, line);
        return lines;
    };
    // Function-local statics are built on the first call, both kinds at once, and live until the
    // program exits, so the returned reference stays valid.
    static const std::vector<LineReadings> noisy = made(Noisy);
    static const std::vector<LineReadings> smooth = made(Smooth);
    return kind == Noisy ? noisy : smooth;
}

void BothReadingKinds(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("readings")->Arg(Noisy)->Arg(Smooth)->MeasureProcessCPUTime();
}

ReadingKind ReadingKindOf(benchmark::State &state, int argument)
{
    const auto kind = ReadingKind(state.range(argument));
    state.SetLabel(ReadingKindName(kind).toStdString());
    return kind;
}

QString ReadingKindName(ReadingKind kind)
{
    return kind == Noisy ? QStringLiteral("noisy") : QStringLiteral("smooth");
}

void ReportPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

void FillWithADay(TChartSeries &line, const LineReadings &readings)
{
    line.BeginBatch();
    // Seconds 0 to 86,400 give 86,401 points, so the last one lands exactly on FirstDay + 1.
    for (long second = 0; second < PointsPerLine; ++second)
        line.AddPoint(FirstDay + double(second) * OneSecond, readings.At(second));
    line.EndBatch();
}

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "kyr_app_bench";
    static char *argv[] = {name, nullptr};
    // Only the first call creates the application. The platform variable has to be set before
    // construction, and argc and argv are static because QApplication keeps referring to them.
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    }
}

void SavePicture(const QImage &picture, const QString &fileName)
{
    // When the variable is unset or empty, nothing is saved.
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        picture.save(QString::fromLocal8Bit(folder) + u'/' + fileName);
}

} // namespace kyr::bench
