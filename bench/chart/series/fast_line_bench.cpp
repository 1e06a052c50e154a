// The voltage chart's lines: four fast line series of a day of one-second points each, noisy,
// drawn with two-pixel pens into a 1121 x 569 picture through the canvas and linear axes.
#include "support/line_image.h"

#include "chart/canvas/chart_pen.h"
#include "chart/series/fast_line_series.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

namespace kyr {
namespace {

constexpr int PointsPerSeries = 86401;
constexpr double OneSecond = 1.0 / 86400;
constexpr double Day0 = 46000.0;

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "kyr_chart_series_bench";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

// The picture, the axes (a day across, -0.5 to 2.5 V up) and the four series.
class VoltageLines
{
public:
    // Straight axes can promise that pixels follow the order of values (TOrderedPixelAxis);
    // without the promise every point is converted.
    VoltageLines(int penWidth, bool orderedAxes) : m_image(1121, 569, QImage::Format_RGB32)
    {
        EnsureGuiApplication();
        m_chart.plotArea = TRect{52, 36, 1105, 530};
        m_bottom = test::OrderedFakeAxis(true, Day0, Day0 + 1, 52, 1105);
        m_left = test::OrderedFakeAxis(false, -0.5, 2.5, 36, 530);
        m_chart.bottom = m_bottom;
        m_chart.left = m_left;
        constexpr std::array<TColor, 4> Colors{clRed, clLime, 64, clBlue};
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0, 0.03);
        for (std::size_t s = 0; s < m_series.size(); ++s) {
            auto &series = m_series[s];
            series = std::make_unique<TFastLineSeries>();
            series->SetParentChart(&m_chart);
            if (orderedAxes) {
                series->SetCustomHorizAxis(&m_bottom);
                series->SetCustomVertAxis(&m_left);
            }
            series->SetSeriesColor(Colors[s]);
            series->LinePen()->SetWidth(penWidth);
            series->BeginBatch();
            for (int i = 0; i < PointsPerSeries; ++i)
                series->AddPoint(Day0 + i * OneSecond, Reading(s, i) + noise(random));
            series->EndBatch();
        }
        m_next = PointsPerSeries;
    }

    // One picture of the four lines, clipped to the plot as the chart does.
    void Draw()
    {
        Paint([](TFastLineSeries &series, TChartCanvas3D &) { series.DrawVisiblePoints(); });
    }

    // The same picture with every point that moves the pen handed to the canvas, as a line
    // drawn point by point would.
    void DrawPointByPoint()
    {
        Paint([](TFastLineSeries &series, TChartCanvas3D &canvas) {
            canvas.UsePen(*series.LinePen());
            const int first = series.VisibleFirst();
            canvas.PenMoveTo(series.PixelX(std::max(first - 1, 0)), series.PixelY(std::max(first - 1, 0)));
            for (int i = first; i <= series.VisibleLast(); ++i)
                canvas.PenLineTo(series.PixelX(i), series.PixelY(i));
        });
    }

    // A second later: a point more and the oldest one dropped, the axis moved on.
    void Tick()
    {
        for (std::size_t s = 0; s < m_series.size(); ++s) {
            m_series[s]->AddPoint(Day0 + m_next * OneSecond, Reading(s, m_next));
            m_series[s]->DeletePoint(0);
        }
        ++m_next;
        for (test::FakeLinearAxis *axis : {static_cast<test::FakeLinearAxis *>(&m_bottom), &m_chart.bottom}) {
            axis->minimum += OneSecond;
            axis->maximum += OneSecond;
        }
    }

    const QImage &Image() const { return m_image; }

private:
    template <typename DrawSeries>
    void Paint(DrawSeries drawSeries)
    {
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        TChartCanvas3D &canvas = m_chart.canvas;
        canvas.SetSurface(&painter);
        const TRect plot = m_chart.plotArea;
        canvas.ClipToRect(TRect{plot.Left + 1, plot.Top + 1, plot.Right, plot.Bottom});
        for (auto &series : m_series) {
            series->FindVisibleRange();
            drawSeries(*series, canvas);
        }
        canvas.RemoveClip();
        canvas.SetSurface(nullptr);
    }

    static double Reading(std::size_t series, long second)
    {
        return 0.4 + 0.5 * double(series) + 0.15 * std::sin(double(second) / 5000.0 + double(series));
    }

    test::FakeSeriesChart m_chart;
    test::OrderedFakeAxis m_bottom{true, 0, 1, 0, 1};
    test::OrderedFakeAxis m_left{false, 0, 1, 0, 1};
    std::array<std::unique_ptr<TFastLineSeries>, 4> m_series;
    QImage m_image;
    long m_next = 0;
};

// Arguments: pen width, axes that promise value order (1) or not (0).
void BM_VoltageLinesFullRepaint(benchmark::State &state)
{
    VoltageLines lines(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        lines.Draw();
        benchmark::DoNotOptimize(lines.Image().constBits());
    }
}
BENCHMARK(BM_VoltageLinesFullRepaint)->Args({2, 1})->Args({1, 1})->Args({2, 0})->Unit(benchmark::kMillisecond);

// The same lines handed to the canvas point by point.
void BM_VoltageLinesPointByPoint(benchmark::State &state)
{
    VoltageLines lines(2, true);
    for (auto _ : state) {
        lines.DrawPointByPoint();
        benchmark::DoNotOptimize(lines.Image().constBits());
    }
}
BENCHMARK(BM_VoltageLinesPointByPoint)->Unit(benchmark::kMillisecond);

void BM_VoltageLinesTick(benchmark::State &state)
{
    VoltageLines lines(2, true);
    for (auto _ : state) {
        lines.Tick();
        lines.Draw();
        benchmark::DoNotOptimize(lines.Image().constBits());
    }
}
BENCHMARK(BM_VoltageLinesTick)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr
