// The types that draw a figure per point (markers, tasks, arrows) copy a recorded figure to each
// place and leave out figures drawn again later at the same place. On a noisy day, where figures
// overlap and repeat, that must set every pixel as drawing each figure through Qt does: the chart
// drawn on an image (reduced) against the same chart on a pixmap (the canvas leaves a pixmap to Qt).
#include "support/line_image.h"

#include "chart/canvas/chart_pen.h"
#include "chart/series/series_pointer.h"
#include "chart/types/arrow_series.h"
#include "chart/types/gantt_series.h"
#include "chart/types/point_series.h"
#include "chart/types/series_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <random>

namespace kyr::test {
namespace {

// Readings every tenth of a pixel across the picture, wandering a few pixels up and down, so
// that figures pile up on each other and come back to the same pixels out of order.
template <typename Add>
void AddNoisyDay(Add add, int count = 2000)
{
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 4);
    for (int i = 0; i < count; ++i)
        add(i, 10 + i * 0.09, 60 + 25 * std::sin(i / 300.0) + noise(random));
}

struct ReductionCase
{
    const char *name;
    QString galleryName;
    // Sets the series up and adds its points.
    std::function<void(TChartSeries &)> prepare;
};

std::ostream &operator<<(std::ostream &out, const ReductionCase &c)
{
    return out << c.name;
}

std::function<void(TChartSeries &)> Markers(TSeriesPointerStyle style, int penWidth = 1)
{
    return [style, penWidth](TChartSeries &series) {
        TSeriesPointer &pointer = *static_cast<TPointSeries &>(series).Pointer();
        pointer.SetStyle(style);
        pointer.Pen()->SetWidth(penWidth);
        AddNoisyDay([&](int, double x, double y) { series.AddPoint(x, std::round(y)); });
    };
}

void AddTasks(TChartSeries &series)
{
    AddNoisyDay([&](int i, double x, double y) {
        static_cast<TGanttSeries &>(series).AddTask(x, x + (i % 3) * 0.7, std::round(y / 8) * 8);
    });
}

void AddArrows(TChartSeries &series)
{
    AddNoisyDay(
        [&](int i, double x, double y) { static_cast<TArrowSeries &>(series).AddArrow(x, y, x + 0.7, y - 8 - i % 2); });
}

// Every seventh arrow reaching far below the picture, too large a figure to record: those go
// through Qt between the copies of the others.
void AddArrowsSomeTooLong(TChartSeries &series)
{
    AddNoisyDay([&](int i, double x, double y) {
        static_cast<TArrowSeries &>(series).AddArrow(x, y, x + 0.7, i % 7 == 0 ? y + 3000 : y - 8);
    });
}

// Every fifth point in a colour of its own: kinds of figure interleave.
void ColourEveryFifth(TChartSeries &series)
{
    for (int i = 0; i < series.PointCount(); i += 5)
        series.SetPointColor(i, clBlue);
}

const std::vector<ReductionCase> &ReductionCases()
{
    static const std::vector<ReductionCase> cases{
        {"squares", "Point", Markers(psRectangle)},
        {"squaresWidePen", "Point", Markers(psRectangle, 2)},
        {"circles", "Point", Markers(psCircle)},
        {"triangles", "Point", Markers(psTriangle)},
        {"diamonds", "Point", Markers(psDiamond)},
        {"stars", "Point", Markers(psStar)},
        {"dots", "Point", Markers(psSmallDot)},
        {"squaresInTwoColours", "Point",
         [](TChartSeries &s) {
             Markers(psRectangle)(s);
             ColourEveryFifth(s);
         }},
        {"tasks", "Gantt", AddTasks},
        {"tasksInTwoColours", "Gantt",
         [](TChartSeries &s) {
             AddTasks(s);
             ColourEveryFifth(s);
         }},
        {"arrows", "Arrow", AddArrows},
        {"arrowsInTwoColours", "Arrow",
         [](TChartSeries &s) {
             AddArrows(s);
             ColourEveryFifth(s);
         }},
        {"arrowsSomeTooLongToRecord", "Arrow", AddArrowsSomeTooLong},
    };
    return cases;
}

class FigureReductionTest : public testing::TestWithParam<ReductionCase>
{
protected:
    // The series drawn on the chart's image, or on a pixmap and copied to the image, against
    // axes that promise to keep the order of values (the series then converts a pixel column's
    // positions once) or against plain ones.
    QImage Draw(bool onPixmap, const std::optional<TRect> &clip = std::nullopt, bool orderedAxes = false)
    {
        PixelChart chart(240, 140);
        chart.onPixmap = onPixmap;
        chart.clip = clip;
        std::unique_ptr<TChartSeries> series
            = TSeriesRegistry::Instance().Find(TGalleryTab::Series, GetParam().galleryName)->CreateSeries();
        series->SetColorEachPoint(false);
        series->SetSeriesColor(clRed);
        series->SetParentChart(&chart);
        chart.UseOrderedAxes(*series, orderedAxes);
        GetParam().prepare(*series);
        chart.DrawSeries(*series);
        series->SetParentChart(nullptr);
        return chart.image;
    }
};

TEST_P(FigureReductionTest, SetsThePixelsOfEveryFigureDrawnThroughQt)
{
    const QImage reduced = Draw(false);
    EXPECT_EQ(PixelDifferences(reduced, Draw(true)), "");
    // The day did draw, in more than one place.
    EXPECT_NE(reduced.pixel(20, 60), reduced.pixel(230, 130));
}

TEST_P(FigureReductionTest, PutsFiguresInThePixelsOfTheirColumns)
{
    const QImage plain = Draw(true);
    EXPECT_EQ(PixelDifferences(Draw(false, std::nullopt, true), plain), "");
    EXPECT_EQ(PixelDifferences(Draw(true, std::nullopt, true), plain), "");
}

TEST_P(FigureReductionTest, CopiesFiguresOnlyWithinTheClip)
{
    const TRect clip{40, 45, 150, 75};
    EXPECT_EQ(PixelDifferences(Draw(false, clip), Draw(true, clip)), "");
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureReductionTest, testing::ValuesIn(ReductionCases()),
                         [](const testing::TestParamInfo<ReductionCase> &info) { return info.param.name; });

} // namespace
} // namespace kyr::test
