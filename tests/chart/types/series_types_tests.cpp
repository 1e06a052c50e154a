// The twelve series types of the gallery: each draws its figure where its points put it, and
// each survives a change of type to the fast line and back with its title, colour and points.
#include "support/line_image.h"

#include "chart/render/chart.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"
#include "chart/series/series_marks.h"
#include "chart/series/series_palette.h"
#include "chart/series/value_list.h"
#include "chart/types/area_series.h"
#include "chart/types/arrow_series.h"
#include "chart/types/bar_series.h"
#include "chart/types/bubble_series.h"
#include "chart/types/gantt_series.h"
#include "chart/types/pie_series.h"
#include "chart/types/point_series.h"
#include "chart/types/series_registry.h"
#include "chart/types/series_type_change.h"
#include "chart/types/shape_series.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace kyr::test {
namespace {

// One pixel to read after drawing and the colour it must have.
struct Probe
{
    int x;
    int y;
    TColor color; // clWhite: the background shows
};

// The name gives the test its name, the gallery name finds the type in the registry, and the
// probes are read once the points are drawn.
struct TypeCase
{
    const char *name;
    QString galleryName;
    // Adds the points to the series, whose pixels are their values (rows grow downwards).
    std::function<void(TChartSeries &)> addPoints;
    std::vector<Probe> probes;
};

std::ostream &operator<<(std::ostream &out, const TypeCase &c)
{
    return out << c.name;
}

void AddXY(TChartSeries &series, std::initializer_list<QPoint> points)
{
    for (const QPoint &p : points)
        series.AddPoint(p.x(), p.y());
}

const std::vector<TypeCase> &TypeCases()
{
    static const std::vector<TypeCase> cases{
        {"line",
         "Line",
         [](TChartSeries &s) {
             AddXY(s, {{10, 20}, {100, 80}});
         },
         {{55, 50, clRed}, {55, 20, clWhite}}},
        {"fastLine",
         "Fast Line",
         [](TChartSeries &s) {
             AddXY(s, {{10, 20}, {100, 80}});
         },
         {{55, 50, clRed}, {55, 80, clWhite}}},
        // Positioned by Y: the same segment.
        {"horizLine",
         "Horiz Line",
         [](TChartSeries &s) {
             AddXY(s, {{100, 80}, {10, 20}});
         },
         {{55, 50, clRed}, {55, 20, clWhite}}},
        // Bars 70 of the 100 pixels between points wide, from the origin (row 0) to the value.
        {"bar",
         "Bar",
         [](TChartSeries &s) {
             // A 70 pixel bar centred on X 50 covers columns 15 to 85 and rows 0 to 30: (50, 15)
             // lies inside, while (50, 60) lies below it, (100, 10) in the gap before the second
             // bar at 115 and (10, 10) left of 15.
             AddXY(s, {{50, 30}, {150, 90}});
         },
         {{50, 15, clRed}, {50, 60, clWhite}, {150, 80, clRed}, {100, 10, clWhite}, {10, 10, clWhite}}},
        {"horizBar",
         "Horiz. Bar",
         [](TChartSeries &s) {
             AddXY(s, {{30, 40}, {90, 80}});
         },
         {{15, 40, clRed}, {60, 40, clWhite}, {80, 80, clRed}, {15, 60, clWhite}}},
        // Filled from the line up to the origin's row 0.
        {"area",
         "Area",
         [](TChartSeries &s) {
             // At column 55 the line is at row 50, so rows 0 to 50 are filled there: (55, 25)
             // inside, (55, 90) below, and column 150 lies past the last point.
             AddXY(s, {{10, 20}, {100, 80}});
         },
         {{55, 25, clRed}, {55, 90, clWhite}, {150, 10, clWhite}}},
        {"point",
         "Point",
         [](TChartSeries &s) {
             // A probe 10 pixels right of the first point must show the background, which bounds
             // how wide the point is drawn.
             AddXY(s, {{50, 50}, {150, 30}});
         },
         {{50, 50, clRed}, {150, 30, clRed}, {100, 40, clWhite}, {60, 50, clWhite}}},
        // Two equal wedges in the colours of points 0 and 1: the upper half first.
        {"pie",
         "Pie",
         [](TChartSeries &s) {
             // Two values of 1 give two halves, each in its point's default colour rather than the
             // series colour.
             AddXY(s, {{0, 1}, {1, 1}});
         },
         {{100, 35, DefaultSeriesColor(0)}, {100, 85, DefaultSeriesColor(1)}, {5, 5, clWhite}}},
        {"shape",
         "Shape",
         [](TChartSeries &s) {
             // Inside the figure spanned by (20, 20) and (80, 60), with probes just right of it
             // and just below it.
             AddXY(s, {{20, 20}, {80, 60}});
         },
         {{50, 40, clRed}, {100, 40, clWhite}, {50, 70, clWhite}}},
        {"gantt",
         "Gantt",
         [](TChartSeries &s) { static_cast<TGanttSeries &>(s).AddTask(20, 120, 50); },
         {{70, 50, DefaultSeriesColor(0)}, {70, 70, clWhite}, {150, 50, clWhite}}},
        {"arrow",
         "Arrow",
         [](TChartSeries &s) { static_cast<TArrowSeries &>(s).AddArrow(20, 60, 150, 60); },
         {{80, 60, DefaultSeriesColor(0)}, {146, 60, DefaultSeriesColor(0)}, {80, 70, clWhite}}},
        {"bubble",
         "Bubble",
         [](TChartSeries &s) { static_cast<TBubbleSeries &>(s).AddBubble(100, 60, 20); },
         {{100, 60, DefaultSeriesColor(0)}, {115, 60, DefaultSeriesColor(0)}, {100, 85, clWhite}}},
    };
    return cases;
}

std::string CaseName(const testing::TestParamInfo<TypeCase> &info)
{
    return info.param.name;
}

class SeriesTypeTest : public testing::TestWithParam<TypeCase>
{
protected:
    // Null when the gallery name is not registered; the drawing test asserts on that before using
    // the series.
    std::unique_ptr<TChartSeries> Create() const
    {
        const TSeriesGalleryEntry *entry
            = TSeriesRegistry::Instance().Find(TGalleryTab::Series, GetParam().galleryName);
        return entry ? entry->CreateSeries() : nullptr;
    }
};

TEST_P(SeriesTypeTest, DrawsItsFigureWhereItsPointsPutIt)
{
    // Probes read the image directly, so rows grow downwards.
    PixelChart chart;
    std::unique_ptr<TChartSeries> series = Create();
    ASSERT_NE(series, nullptr);
    series->SetSeriesColor(clRed);
    series->SetParentChart(&chart);
    GetParam().addPoints(*series);
    chart.DrawSeries(*series);
    for (const Probe &probe : GetParam().probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << probe.x << "," << probe.y);
        // Colours compare as RGB values, so a probe's TColor goes through ToQColor first.
        EXPECT_EQ(chart.image.pixel(probe.x, probe.y), ToQColor(probe.color).rgb());
    }
    // The series belongs to the unique pointer, not to this chart, so it is detached by hand
    // before the test ends.
    series->SetParentChart(nullptr);
}

TEST_P(SeriesTypeTest, SurvivesAChangeToTheFastLineAndBack)
{
    QWidget window;
    auto *chart = new TChart(&window);
    auto *line = new TFastLineSeries;
    line->setObjectName("Series1");
    line->SetTitle("Kyr1");
    line->SetSeriesColor(clTeal);
    line->SetParentChart(chart);
    for (int i = 0; i < 5; ++i)
        line->AddPoint(46000 + i, i * i - 3);

    const TSeriesGalleryEntry &entry = *TSeriesRegistry::Instance().Find(TGalleryTab::Series, GetParam().galleryName);
    // A separate fresh instance tells whether the type colours each point by default; the changed
    // series must keep that setting instead of taking the fast line's.
    const bool ownColours = Create()->ColorEachPoint();
    TChartSeries &changed = ChangeSeriesType(*line, *entry.SeriesClass);
    EXPECT_EQ(changed.metaObject(), entry.SeriesClass);
    EXPECT_EQ(changed.ColorEachPoint(), ownColours) << "a pie stays a pie of many colours";
    EXPECT_EQ(changed.Title(), "Kyr1");
    EXPECT_EQ(changed.SeriesColor(), clTeal);
    EXPECT_EQ(changed.PointCount(), 5);
    EXPECT_EQ(changed.MainValues()->Highest(), 13);

    // Changing back must leave one series with the original name, title, colour and all five
    // points.
    TChartSeries &back = ChangeSeriesType(changed, TFastLineSeries::staticMetaObject);
    ASSERT_EQ(chart->SeriesList().Count(), 1);
    EXPECT_EQ(back.objectName(), "Series1");
    EXPECT_EQ(back.Title(), "Kyr1");
    EXPECT_EQ(back.SeriesColor(), clTeal);
    ASSERT_EQ(back.PointCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.XValue(i), 46000 + i);
        EXPECT_EQ(back.YValue(i), i * i - 3);
    }
}

TEST_P(SeriesTypeTest, SamplesGalleryStylesAndLegendSymbolWork)
{
    PixelChart chart;
    std::unique_ptr<TChartSeries> series = Create();
    series->SetParentChart(&chart);
    series->FillSampleValues(12);
    EXPECT_EQ(series->PointCount(), 12);
    // Preparing a gallery sample must hide the marks and colour the series red.
    series->PrepareGallerySample(true, true);
    EXPECT_FALSE(series->Marks()->Visible());
    EXPECT_EQ(series->SeriesColor(), clRed);
    const QStringList styles = series->SubGalleryStyles();
    ASSERT_FALSE(styles.isEmpty());
    // Every sub-style is applied in turn, so the drawing below runs with all of them applied and
    // only checks that the drawing calls finish.
    for (int style = 0; style < styles.size(); ++style)
        series->PrepareForGallery(style);

    // Drawing, the marks and the legend symbol with every sub-style applied.
    series->Marks()->SetVisible(true);
    chart.Paint([&] {
        series->FindVisibleRange();
        series->DrawVisiblePoints();
        series->DrawPointMarks();
        series->DrawLegendSymbol(-1, TRect{150, 100, 180, 110});
    });
    series->SetParentChart(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Types, SeriesTypeTest, testing::ValuesIn(TypeCases()), CaseName);

TEST(BarSeriesTest, BarsOfTwoSeriesStandSideBySide)
{
    // Both series get the points X 50 and 150, each with value 100, so their bars cover row 50.
    PixelChart chart(200, 120);
    TBarSeries first;
    TBarSeries second;
    first.SetSeriesColor(clRed);
    second.SetSeriesColor(clBlue);
    for (TBarSeries *series : {&first, &second}) {
        series->SetParentChart(&chart);
        AddXY(*series, {{50, 100}, {150, 100}});
    }
    chart.Paint([&] {
        for (TBarSeries *series : {&first, &second}) {
            series->FindVisibleRange();
            series->DrawVisiblePoints();
        }
    });
    // 70 pixels per point shared: the first series left of the point, the second right of it.
    EXPECT_EQ(chart.image.pixel(35, 50), QColor(Qt::red).rgb());
    EXPECT_EQ(chart.image.pixel(65, 50), QColor(Qt::blue).rgb());
    for (TBarSeries *series : {&first, &second})
        series->SetParentChart(nullptr);
}

TEST(PieSeriesTest, LegendListsTheValuesInTheWedgeColours)
{
    TPieSeries pie;
    // A pie colours each point by itself and needs no axes.
    EXPECT_TRUE(pie.ColorEachPoint());
    EXPECT_FALSE(pie.NeedsAxes());
    pie.AddSequential(3, "three");
    pie.AddSequential(1, "one");
    EXPECT_EQ(pie.PointColor(1), DefaultSeriesColor(1));
    // The legend text for ltsRightValue is the label, then the character with code 6, then the
    // value.
    EXPECT_EQ(pie.PointLegendText(0, ltsRightValue), QStringLiteral("three") + QChar(6) + "3");
}

} // namespace
} // namespace kyr::test
