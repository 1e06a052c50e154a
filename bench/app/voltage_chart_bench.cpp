// The program's voltage chart, as the main window designs it and the plot feed fills it: a full
// repaint, and one tick of the feed (a point more and the oldest gone on each of the eight
// lines of the window) with the repaint of the voltage chart that follows it.
#include "voltage_readings.h"

#include "app/monitor/devices.h"
#include "app/window/monitor_charts.h"
#include "app/window/window_plot_feed.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "platform/date_time.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace kyr::bench {
namespace {

class BenchClock final : public Clock
{
public:
    TDateTime Now() const override { return now; }
    TDateTime now = 0;
};

class MonitorCharts
{
public:
    explicit MonitorCharts(ReadingKind kind)
        : m_lines(Lines(kind))
        , m_image(ChartWidth, ChartHeight, QImage::Format_RGB32)
    {
        m_voltage.resize(ChartWidth, ChartHeight);
        ApplyMonitorChartLook(m_voltage);
        DesignVoltageChart(m_voltage);
        std::array<TChart *, Devices::Count> activityCharts{};
        for (int n = 1; n <= Devices::Count; ++n) {
            auto &chart = m_activity[std::size_t(n - 1)];
            chart = std::make_unique<TChart>();
            chart->resize(1113, 553);
            ApplyMonitorChartLook(*chart);
            DesignActivityChart(*chart, n);
            activityCharts[std::size_t(n - 1)] = chart.get();
            // The activity in mCi/m³ draws the same lines as the voltage.
            FillWithADay(*m_voltage.SeriesList().At(n - 1), m_lines[std::size_t(n - 1)]);
            FillWithADay(*chart->SeriesList().At(0), m_lines[std::size_t(n - 1)]);
            m_devices.Device(n).Enabled = 1;
            m_devices.Device(n).ChartUnit = 0;
        }
        m_feed = std::make_unique<WindowPlotFeed>(m_devices, m_clock, m_voltage, activityCharts);
    }

    // A true redraw of the chart, as its window's paint does it after a change.
    void Repaint()
    {
        QPainter painter(&m_image);
        m_voltage.DrawTo(painter, m_voltage.GetPanelRect());
    }

    // A second later: the readings go to the eight lines, then the voltage chart is shown.
    void Tick()
    {
        m_clock.now = FirstDay + double(m_next) * OneSecond;
        for (int n = 1; n <= Devices::Count; ++n) {
            const double reading = m_lines[std::size_t(n - 1)].At(m_next);
            m_devices.Device(n).Voltage = reading;
            m_devices.Device(n).Activity = reading * 0.001;
        }
        ++m_next;
        m_feed->PlotData();
        Repaint();
    }

    const QImage &Image() const { return m_image; }

private:
    ApplicationReady m_application;
    const std::vector<LineReadings> &m_lines;
    QImage m_image;
    TChart m_voltage;
    std::array<std::unique_ptr<TChart>, Devices::Count> m_activity;
    Devices m_devices;
    BenchClock m_clock;
    std::unique_ptr<WindowPlotFeed> m_feed;
    long m_next = PointsPerLine;
};

void BM_KyrGraph_FullRepaint(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 0);
    MonitorCharts charts(kind);
    for (auto _ : state) {
        charts.Repaint();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    ReportPeakMemory(state);
    SavePicture(charts.Image(), QStringLiteral("KyrGraph_FullRepaint_%1.png").arg(ReadingKindName(kind)));
}
BENCHMARK(BM_KyrGraph_FullRepaint)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

void BM_KyrGraph_Tick(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 0);
    MonitorCharts charts(kind);
    for (auto _ : state) {
        charts.Tick();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    ReportPeakMemory(state);
    SavePicture(charts.Image(), QStringLiteral("KyrGraph_Tick_%1.png").arg(ReadingKindName(kind)));
}
BENCHMARK(BM_KyrGraph_Tick)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
