// Every series type of the gallery drawing a day of one-second readings (86,401 points) into the
// voltage chart's plot, 1121 x 569 pixels, against the fast line drawing the same day. Pie and
// bubble draw 1,000 points instead: a day of wedges or circles is no picture anyone can read.
#include "support/line_image.h"

#include "chart/series/chart_series.h"
#include "chart/types/arrow_series.h"
#include "chart/types/bubble_series.h"
#include "chart/types/gantt_series.h"
#include "chart/types/series_registry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace kyr {
namespace {

constexpr int DayOfPoints = 86401;
constexpr int ReadablePoints = 1000;
constexpr double OneSecond = 1.0 / 86400;
constexpr double Day0 = 46000.0;

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "kyr_chart_types_bench";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

// Noisy readings around a slow drift, as a monitor's voltage line holds them (types positioned by
// Y hold them the other way round); the types with more values get tasks, arrows or bubbles a
// minute long at those readings.
void AddDay(TChartSeries &series, int count)
{
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.03);
    const double step = OneSecond * DayOfPoints / count;
    series.BeginBatch();
    for (int i = 0; i < count; ++i) {
        const double x = Day0 + i * step;
        const double y = 1 + 0.15 * std::sin(i * step * 17) + noise(random);
        if (!series.YIsMain())
            series.AddPoint(y, x);
        else if (auto *gantt = qobject_cast<TGanttSeries *>(&series))
            gantt->AddTask(x, x + 60 * OneSecond, std::round(y * 10) / 10);
        else if (auto *arrows = qobject_cast<TArrowSeries *>(&series))
            arrows->AddArrow(x, y, x + 60 * OneSecond, y + 0.05);
        else if (auto *bubbles = qobject_cast<TBubbleSeries *>(&series))
            bubbles->AddBubble(x, y, 0.02 + 0.01 * (i % 5));
        else
            series.AddPoint(x, y);
    }
    series.EndBatch();
}

class TypeDrawing
{
public:
    TypeDrawing(const TSeriesGalleryEntry &entry, int count) : m_image(1121, 569, QImage::Format_RGB32)
    {
        EnsureGuiApplication();
        m_chart.plotArea = TRect{52, 36, 1105, 530};
        m_series = entry.CreateSeries();
        // Types positioned by Y take the day up the vertical axis.
        const bool horizontal = m_series->YIsMain();
        m_bottom = horizontal ? test::OrderedFakeAxis(true, Day0, Day0 + 1, 52, 1105)
                              : test::OrderedFakeAxis(true, -0.5, 2.5, 52, 1105);
        m_left = horizontal ? test::OrderedFakeAxis(false, -0.5, 2.5, 36, 530)
                            : test::OrderedFakeAxis(false, Day0, Day0 + 1, 36, 530);
        m_chart.bottom = m_bottom;
        m_chart.left = m_left;
        // A day in one colour, as a monitor's line turned into another type is.
        if (count == DayOfPoints)
            m_series->SetColorEachPoint(false);
        m_series->SetParentChart(&m_chart);
        m_series->SetCustomHorizAxis(&m_bottom);
        m_series->SetCustomVertAxis(&m_left);
        m_series->SetSeriesColor(clRed);
        AddDay(*m_series, count);
    }
    ~TypeDrawing() { m_series->SetParentChart(nullptr); }

    void Draw()
    {
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        TChartCanvas3D &canvas = m_chart.canvas;
        canvas.SetSurface(&painter);
        const TRect plot = m_chart.plotArea;
        canvas.ClipToRect(TRect{plot.Left + 1, plot.Top + 1, plot.Right, plot.Bottom});
        m_series->FindVisibleRange();
        m_series->DrawVisiblePoints();
        canvas.RemoveClip();
        canvas.SetSurface(nullptr);
    }

    const QImage &Image() const { return m_image; }

private:
    test::FakeSeriesChart m_chart;
    test::OrderedFakeAxis m_bottom{true, 0, 1, 0, 1};
    test::OrderedFakeAxis m_left{false, 0, 1, 0, 1};
    std::unique_ptr<TChartSeries> m_series;
    QImage m_image;
};

void BM_DrawSeriesType(benchmark::State &state, const TSeriesGalleryEntry *entry, int count)
{
    TypeDrawing drawing(*entry, count);
    for (auto _ : state) {
        drawing.Draw();
        benchmark::DoNotOptimize(drawing.Image().constBits());
    }
    state.counters["points"] = count;
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        drawing.Image().save(QString::fromLocal8Bit(folder) + "/" + entry->GalleryName + ".png");
}

const bool Registered = [] {
    for (const TSeriesGalleryEntry &entry : TSeriesRegistry::Instance().Entries()) {
        if (entry.IsFunction())
            continue;
        const bool unreadable = entry.GalleryName == "Pie" || entry.GalleryName == "Bubble";
        const int count = unreadable ? ReadablePoints : DayOfPoints;
        benchmark::RegisterBenchmark(("BM_DrawSeriesType/" + entry.GalleryName).toStdString().c_str(),
                                     BM_DrawSeriesType, &entry, count)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace kyr
