// The voltage chart drawn by Qt Charts for comparison: line series against a date-time axis, with
// the same pens, title and legend. A frame of the voltage chart is its view's paint into an image
// (render()), as a window paints it. The view stays hidden so that the paints measured are the only
// ones. The activity charts only take their points, like hidden pages of a window.
#include "voltage_readings.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace kyr::bench {
namespace {

// Milliseconds since 1 January 1970 UTC for a second of the readings.
qint64 EpochMilliseconds(long second)
{
    static const qint64 start = QDateTime(QDate(2026, 3, 7), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return start + qint64(second) * 1000;
}

// One chart of lines in its view, laid out at the chart's size.
class LineChart
{
public:
    LineChart(const std::vector<LineReadings> &readings, const QString &title, const QString &axisTitle, double maximum,
              int lines)
        : m_lines(readings)
    {
        auto *chart = new QChart; // owned by the view
        chart->setTitle(title);
        chart->setTitleFont(QFont("Arial", 16, QFont::Bold));
        chart->legend()->setAlignment(Qt::AlignTop);
        m_time->setFormat(QStringLiteral("hh:mm:ss<br>M/d/yy"));
        m_values->setRange(-0.5, maximum);
        m_values->setTitleText(axisTitle);
        chart->addAxis(m_time, Qt::AlignBottom);
        chart->addAxis(m_values, Qt::AlignLeft);
        const std::array<QColor, LineCount> colors{Qt::red, Qt::green, QColor(64, 0, 0), Qt::blue};
        for (int line = 0; line < lines; ++line) {
            auto *series = new QLineSeries;
            series->setName(QStringLiteral("Kyr%1").arg(line + 1));
            series->setPen(QPen(colors[std::size_t(line)], 2));
            QList<QPointF> points(PointsPerLine);
            for (long second = 0; second < PointsPerLine; ++second)
                points[second] = QPointF(EpochMilliseconds(second), m_lines[std::size_t(line)].At(second));
            series->replace(points);
            chart->addSeries(series);
            series->attachAxis(m_time);
            series->attachAxis(m_values);
            m_series.push_back(series);
        }
        MoveTimeAxis(PointsPerLine - 1);
        m_view.setChart(chart);
        m_view.resize(ChartWidth, ChartHeight);
    }

    // A second later: a point more and the oldest gone; the lines show readings from `firstLine` on.
    // The new points replace the old ones in one call, the fast way Qt Charts offers for this.
    void Step(long second, int firstLine)
    {
        for (std::size_t i = 0; i < m_series.size(); ++i) {
            QList<QPointF> points = m_series[i]->points();
            points.removeFirst();
            points.append(QPointF(EpochMilliseconds(second), m_lines[std::size_t(firstLine) + i].At(second)));
            m_series[i]->replace(points);
        }
        MoveTimeAxis(second);
    }

    // The widget's paint (QGraphicsView::render would draw the scene without the view's paint).
    void Render(QImage &image) { m_view.QWidget::render(&image, QPoint(), QRegion(), QWidget::DrawChildren); }

private:
    void MoveTimeAxis(long last)
    {
        m_time->setRange(QDateTime::fromMSecsSinceEpoch(EpochMilliseconds(last - PointsPerLine + 1), Qt::UTC),
                         QDateTime::fromMSecsSinceEpoch(EpochMilliseconds(last), Qt::UTC));
    }

    const std::vector<LineReadings> &m_lines;
    QChartView m_view;
    QDateTimeAxis *m_time = new QDateTimeAxis; // owned by the chart
    QValueAxis *m_values = new QValueAxis;
    std::vector<QLineSeries *> m_series;
};

class QtCharts
{
public:
    explicit QtCharts(ReadingKind kind)
        : m_voltage(Lines(kind), QStringLiteral("Kyr Voltage"), QStringLiteral("Voltage (V)"), 2.5, LineCount)
        , m_image(ChartWidth, ChartHeight, QImage::Format_RGB32)
    {
        for (int line = 0; line < LineCount; ++line)
            m_activity[std::size_t(line)] = std::make_unique<LineChart>(Lines(kind), QStringLiteral("Tritium Activity"),
                                                                        QStringLiteral("Activity (mCi/m³)"), 5, 1);
        // The first paint delivers the resize a window would: the view sizes its chart, which
        // then lays itself out.
        Repaint();
        QApplication::processEvents();
    }

    void Repaint() { m_voltage.Render(m_image); }

    void Tick()
    {
        for (int line = 0; line < LineCount; ++line)
            m_activity[std::size_t(line)]->Step(m_next, line);
        m_voltage.Step(m_next, 0);
        ++m_next;
        QApplication::processEvents(); // the changes reach the chart items as on screen
        Repaint();
    }

    const QImage &Image() const { return m_image; }

private:
    ApplicationReady m_application;
    LineChart m_voltage;
    QImage m_image;
    std::array<std::unique_ptr<LineChart>, LineCount> m_activity;
    long m_next = PointsPerLine;
};

void BM_QtCharts_FullRepaint(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 0);
    QtCharts charts(kind);
    for (auto _ : state) {
        charts.Repaint();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    ReportPeakMemory(state);
    SavePicture(charts.Image(), QStringLiteral("QtCharts_FullRepaint_%1.png").arg(ReadingKindName(kind)));
}
BENCHMARK(BM_QtCharts_FullRepaint)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

void BM_QtCharts_Tick(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 0);
    QtCharts charts(kind);
    for (auto _ : state) {
        charts.Tick();
        benchmark::DoNotOptimize(charts.Image().constBits());
    }
    ReportPeakMemory(state);
    SavePicture(charts.Image(), QStringLiteral("QtCharts_Tick_%1.png").arg(ReadingKindName(kind)));
}
BENCHMARK(BM_QtCharts_Tick)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
