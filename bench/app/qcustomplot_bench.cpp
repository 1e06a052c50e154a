// The voltage chart drawn by QCustomPlot for comparison: the same lines, pens, title, legend and
// two-line date-time labels, drawn into an image of the chart's size.
#include "voltage_readings.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <array>
#include <memory>

namespace kyr::bench {
namespace {

// Seconds since 1 January 1970 for a day number of the chart (days since 30 December 1899).
constexpr double EpochDay = 25569.0;
double EpochSeconds(long second)
{
    return (FirstDay - EpochDay) * 86400.0 + double(second);
}

// How QCustomPlot is set up: its defaults, the fast-polyline hint, or the hint with antialiasing off
// (aliased lines, as KyrGraph draws them).
enum Setup { Defaults = 0, FastPolylines = 1, FastPolylinesAliased = 2 };

class CustomPlotCharts
{
public:
    explicit CustomPlotCharts(Setup setup) : m_image(ChartWidth, ChartHeight, QImage::Format_RGB32)
    {
        Design(m_voltage, QStringLiteral("Kyr Voltage"), QStringLiteral("Voltage (V)"), 2.5, LineCount, setup);
        for (auto &chart : m_activity) {
            chart = std::make_unique<QCustomPlot>();
            Design(*chart, QStringLiteral("Tritium Activity"), QStringLiteral("Activity (mCi/m³)"), 5, 1, setup);
        }
    }

    void Repaint()
    {
        m_image.fill(Qt::white);
        QCPPainter painter(&m_image);
        m_voltage.toPainter(&painter, ChartWidth, ChartHeight);
    }

    void Tick()
    {
        const auto step = [this](QCustomPlot &chart, int graph, int line) {
            chart.graph(graph)->data()->removeBefore(EpochSeconds(m_next - PointsPerLine + 1));
            chart.graph(graph)->addData(EpochSeconds(m_next), Lines()[std::size_t(line)].At(m_next));
            chart.xAxis->setRange(EpochSeconds(m_next - PointsPerLine + 1), EpochSeconds(m_next));
        };
        for (int line = 0; line < LineCount; ++line) {
            step(m_voltage, line, line);
            step(*m_activity[std::size_t(line)], 0, line);
        }
        ++m_next;
        Repaint();
    }

    const QImage &Image() const { return m_image; }

private:
    static void Design(QCustomPlot &chart, const QString &title, const QString &axisTitle, double maximum, int lines,
                       Setup setup)
    {
        chart.resize(ChartWidth, ChartHeight);
        chart.setPlottingHint(QCP::phFastPolylines, setup != Defaults);
        if (setup == FastPolylinesAliased)
            chart.setNotAntialiasedElements(QCP::aeAll);
        chart.plotLayout()->insertRow(0);
        chart.plotLayout()->addElement(0, 0, new QCPTextElement(&chart, title, QFont("Arial", 16, QFont::Bold)));
        chart.legend->setVisible(true);
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss\nM/d/yy"));
        chart.xAxis->setTicker(ticker);
        chart.xAxis->setRange(EpochSeconds(0), EpochSeconds(PointsPerLine - 1));
        chart.yAxis->setRange(-0.5, maximum);
        chart.yAxis->setLabel(axisTitle);
        chart.yAxis->setLabelFont(QFont("Arial", 12, QFont::Bold));
        const std::array<QColor, LineCount> colors{Qt::red, Qt::green, QColor(64, 0, 0), Qt::blue};
        for (int line = 0; line < lines; ++line) {
            QCPGraph *graph = chart.addGraph();
            graph->setName(QStringLiteral("Kyr%1").arg(line + 1));
            graph->setPen(QPen(colors[std::size_t(line)], 2));
            QVector<QCPGraphData> data(PointsPerLine);
            for (long second = 0; second < PointsPerLine; ++second)
                data[int(second)] = QCPGraphData(EpochSeconds(second), Lines()[std::size_t(line)].At(second));
            graph->data()->set(data, true);
        }
    }

    ApplicationReady m_application;
    QImage m_image;
    QCustomPlot m_voltage;
    std::array<std::unique_ptr<QCustomPlot>, LineCount> m_activity;
    long m_next = PointsPerLine;
};

// Argument: the Setup (0 QCustomPlot's defaults, 1 fast polylines, 2 fast polylines without antialiasing).
void BM_QCustomPlot_FullRepaint(benchmark::State &state)
{
    CustomPlotCharts charts(Setup(state.range(0)));
    for (auto _ : state) {
        charts.Repaint();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    SavePicture(charts.Image(), QStringLiteral("QCustomPlot_FullRepaint_%1.png").arg(state.range(0)));
}
BENCHMARK(BM_QCustomPlot_FullRepaint)
    ->ArgName("setup")
    ->Arg(Defaults)
    ->Arg(FastPolylines)
    ->Arg(FastPolylinesAliased)
    ->Unit(benchmark::kMillisecond);

void BM_QCustomPlot_Tick(benchmark::State &state)
{
    CustomPlotCharts charts(Setup(state.range(0)));
    for (auto _ : state) {
        charts.Tick();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
}
BENCHMARK(BM_QCustomPlot_Tick)
    ->ArgName("setup")
    ->Arg(Defaults)
    ->Arg(FastPolylines)
    ->Arg(FastPolylinesAliased)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
