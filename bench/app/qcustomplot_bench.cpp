// The voltage chart drawn by QCustomPlot for comparison: the same lines, pens, title, legend and
// two-line date-time labels. A frame of the voltage chart is what its live widget does: replot()
// into its paint buffers, then the widget's paint, which copies the buffers, into an image
// (render()). The widget stays hidden so that replot()'s own repaint request paints nothing and
// each frame is drawn and copied once. The activity charts only take their points, like hidden
// pages of a window.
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
    CustomPlotCharts(Setup setup, ReadingKind kind)
        : m_lines(Lines(kind))
        , m_image(ChartWidth, ChartHeight, QImage::Format_RGB32)
    {
        Design(m_voltage, QStringLiteral("Kyr Voltage"), QStringLiteral("Voltage (V)"), 2.5, LineCount, setup);
        for (auto &chart : m_activity) {
            chart = std::make_unique<QCustomPlot>();
            Design(*chart, QStringLiteral("Tritium Activity"), QStringLiteral("Activity (mCi/m³)"), 5, 1, setup);
        }
        // The first paint delivers the resize a window would (the plot takes its viewport).
        Repaint();
        QApplication::processEvents();
    }

    // A new frame as the live widget makes it, and its paint.
    void Repaint()
    {
        m_voltage.replot();
        m_voltage.render(&m_image, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    // The export path, for comparison: toPainter() draws every segment on its own.
    void Export()
    {
        m_image.fill(Qt::white);
        QCPPainter painter(&m_image);
        m_voltage.toPainter(&painter, ChartWidth, ChartHeight);
    }

    void Tick()
    {
        const auto step = [this](QCustomPlot &chart, int graph, int line) {
            chart.graph(graph)->data()->removeBefore(EpochSeconds(m_next - PointsPerLine + 1));
            chart.graph(graph)->addData(EpochSeconds(m_next), m_lines[std::size_t(line)].At(m_next));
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
    void Design(QCustomPlot &chart, const QString &title, const QString &axisTitle, double maximum, int lines,
                Setup setup) const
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
                data[int(second)] = QCPGraphData(EpochSeconds(second), m_lines[std::size_t(line)].At(second));
            graph->data()->set(data, true);
        }
    }

    ApplicationReady m_application;
    const std::vector<LineReadings> &m_lines;
    QImage m_image;
    QCustomPlot m_voltage;
    std::array<std::unique_ptr<QCustomPlot>, LineCount> m_activity;
    long m_next = PointsPerLine;
};

// Arguments: the Setup (0 QCustomPlot's defaults, 1 fast polylines, 2 fast polylines without
// antialiasing) and the ReadingKind; CPU time as BothReadingKinds counts it.
void CustomPlotArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"setup", "readings"})
        ->ArgsProduct({{Defaults, FastPolylines, FastPolylinesAliased}, {Noisy, Smooth}})
        ->MeasureProcessCPUTime();
}

void BM_QCustomPlot_FullRepaint(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 1);
    CustomPlotCharts charts(Setup(state.range(0)), kind);
    for (auto _ : state) {
        charts.Repaint();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    ReportPeakMemory(state);
    SavePicture(charts.Image(),
                QStringLiteral("QCustomPlot_FullRepaint_%1_%2.png").arg(state.range(0)).arg(ReadingKindName(kind)));
}
BENCHMARK(BM_QCustomPlot_FullRepaint)->Apply(CustomPlotArguments)->Unit(benchmark::kMillisecond);

void BM_QCustomPlot_Tick(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 1);
    CustomPlotCharts charts(Setup(state.range(0)), kind);
    for (auto _ : state) {
        charts.Tick();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    ReportPeakMemory(state);
    SavePicture(charts.Image(),
                QStringLiteral("QCustomPlot_Tick_%1_%2.png").arg(state.range(0)).arg(ReadingKindName(kind)));
}
BENCHMARK(BM_QCustomPlot_Tick)->Apply(CustomPlotArguments)->Unit(benchmark::kMillisecond);

// What earlier measurements took for QCustomPlot's frame; with the fast-polyline hint set.
void BM_QCustomPlot_ExportToPainter(benchmark::State &state)
{
    CustomPlotCharts charts(FastPolylines, ReadingKindOf(state, 0));
    for (auto _ : state) {
        charts.Export();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
}
BENCHMARK(BM_QCustomPlot_ExportToPainter)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
