// Adding, changing the type of, cloning, naming and sorting the series of a chart in a window.
#include "chart/render/chart.h"
#include "chart/series/chart_exception.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"
#include "chart/series/value_list.h"
#include "chart/types/series_naming.h"
#include "chart/types/series_registry.h"
#include "chart/types/series_sort.h"
#include "chart/types/series_type_change.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace kyr {
namespace {

// Compared as whole vectors with exact doubles through the defaulted equality.
struct Point
{
    double x;
    double y;
    bool operator==(const Point &) const = default;
};

// Only X and Y: colours and labels of points are checked one by one where they matter.
std::vector<Point> PointsOf(const TChartSeries &series)
{
    std::vector<Point> points;
    for (int i = 0; i < series.PointCount(); ++i)
        points.push_back({series.XValue(i), series.YValue(i)});
    return points;
}

// Two charts in one window, as the monitor window holds them; the series are the charts'.
class SeriesOperationsTest : public testing::Test
{
protected:
    SeriesOperationsTest()
    {
        window.setObjectName("Form");
        chart->setObjectName("ctVoltage");
        other->setObjectName("ctActKyr1");
    }

    // The series is created on the heap and handed to the chart; points are added after parenting,
    // in the given order, and the returned reference stays valid while the chart keeps the series.
    TChartSeries &AddLine(TCustomAxisPanel &to, const QString &name, TColor color,
                          const std::vector<Point> &points = {})
    {
        auto *series = new TFastLineSeries;
        series->setObjectName(name);
        series->SetSeriesColor(color);
        series->SetParentChart(&to);
        for (const Point &p : points)
            series->AddPoint(p.x, p.y);
        return *series;
    }

    // Declared before the chart pointers so it exists when they are created with it as parent;
    // deleting the window deletes both charts with it.
    QWidget window;
    TChart *chart = new TChart(&window);
    TChart *other = new TChart(&window);
};

// Series1 on this chart and Series3 on the other leave 2 as the smallest free number; once Series2
// exists, 3 is still taken by the other chart, so 4 comes next.
TEST_F(SeriesOperationsTest, NewSeriesTakeTheSmallestNumberNoPartOfTheWindowUses)
{
    AddLine(*chart, "Series1", clRed);
    AddLine(*other, "Series3", clRed);
    EXPECT_EQ(NewSeriesName(*chart), "Series2");
    AddLine(*chart, "Series2", clRed);
    EXPECT_EQ(NewSeriesName(*chart), "Series4");

    // A widget of the window counts as well.
    (new QWidget(&window))->setObjectName("Series4");
    const TSeriesGalleryEntry &line = *TSeriesRegistry::Instance().Find(TGalleryTab::Series, "Line");
    // The widget now named Series4 pushes the new series to 5; it is a TLineSeries, appended after
    // the two lines at index 2.
    TChartSeries &added = AddGallerySeries(*chart, line);
    EXPECT_EQ(added.objectName(), "Series5");
    EXPECT_EQ(added.metaObject(), &TLineSeries::staticMetaObject);
    EXPECT_EQ(chart->SeriesList().IndexOf(added), 2);
}

TEST_F(SeriesOperationsTest, GallerySubStyleIsAppliedToTheNewSeries)
{
    const TSeriesGalleryEntry &fastLine = *TSeriesRegistry::Instance().Find(TGalleryTab::Series, "Fast Line");
    // Sub-style 2 of the fast line gives a pen of small dots; without a sub-style the pen has
    // none.
    auto &dotted = static_cast<TFastLineSeries &>(AddGallerySeries(*chart, fastLine, 2));
    EXPECT_TRUE(dotted.LinePen()->SmallDots());
    EXPECT_FALSE(static_cast<TFastLineSeries &>(AddGallerySeries(*chart, fastLine)).LinePen()->SmallDots());
}

// The old series must be destroyed, and its replacement must take its place, name, properties,
// per-point colours and labels, handlers and dependents.
TEST_F(SeriesOperationsTest, ChangeTypeHandsEverythingToTheNewSeriesInTheOldPlace)
{
    AddLine(*chart, "FastLineSeries1", clRed, {{1, 1}});
    TChartSeries &old = AddLine(*chart, "Series1", clLime, {{1, 10}, {2, 20}, {3, 5}});
    AddLine(*chart, "Series2", clBlue);
    old.SetTitle("Kyr2");
    old.XValues()->SetDateTime(true);
    old.SetPointColor(1, clNavy);
    old.SetPointLabel(2, "two");
    old.SetVertAxis(aRightAxis);
    int added = 0;
    old.OnAfterAdd = [&](TChartSeries &, int) { ++added; };
    // Appended after Series2, this makes the fourth series of the chart, which is why the count
    // below is 4.
    auto *dependent = new TFastLineSeries;
    dependent->SetParentChart(chart);
    dependent->SetDataSource(&old);
    // Turns null once the old series is deleted, which shows the old object is gone rather than
    // merely detached.
    QPointer<TChartSeries> watch(&old);

    TChartSeries &changed = ChangeSeriesType(old, TLineSeries::staticMetaObject);

    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(changed.metaObject(), &TLineSeries::staticMetaObject);
    EXPECT_EQ(chart->SeriesList().Count(), 4);
    EXPECT_EQ(chart->SeriesList().IndexOf(changed), 1);
    EXPECT_EQ(chart->SeriesList().At(2)->objectName(), "Series2");
    EXPECT_EQ(changed.objectName(), "Series1");
    EXPECT_EQ(changed.Title(), "Kyr2");
    EXPECT_EQ(changed.SeriesColor(), clLime);
    EXPECT_EQ(changed.VertAxis(), aRightAxis);
    EXPECT_TRUE(changed.XValues()->DateTime());
    EXPECT_EQ(PointsOf(changed), (std::vector<Point>{{1, 10}, {2, 20}, {3, 5}}));
    EXPECT_EQ(changed.PointColor(1), clNavy);
    EXPECT_EQ(changed.PointLabel(2), "two");
    ASSERT_EQ(dependent->DataSources().size(), 1);
    EXPECT_EQ(dependent->DataSources().first(), &changed);

    // The handlers came along, and the dependent follows the new series.
    changed.AddPoint(4, 7);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(dependent->PointCount(), 4);
}

TEST_F(SeriesOperationsTest, ChangeToItsOwnTypeDoesNothingUnlessASubStyleIsChosen)
{
    TChartSeries &series = AddLine(*chart, "Series1", clRed, {{1, 1}, {2, 2}});
    // Its own type with no sub-style returns the very same object.
    EXPECT_EQ(&ChangeSeriesType(series, TFastLineSeries::staticMetaObject), &series);

    // With a sub-style the result has small dots but keeps both points and is still the chart's
    // only series.
    auto &dotted = static_cast<TFastLineSeries &>(ChangeSeriesType(series, TFastLineSeries::staticMetaObject, 2));
    EXPECT_TRUE(dotted.LinePen()->SmallDots());
    EXPECT_EQ(dotted.PointCount(), 2);
    EXPECT_EQ(chart->SeriesList().Count(), 1);
}

TEST_F(SeriesOperationsTest, ChangeTypeOfASeriesWithADataSourceKeepsTheSource)
{
    TChartSeries &source = AddLine(*chart, "Series1", clRed, {{1, 1}, {2, 2}});
    TChartSeries &copy = AddLine(*chart, "Series2", clBlue);
    copy.SetDataSource(&source);

    // The new series is still fed by the source, and the source lists only it as a dependent, so
    // the replaced series is no longer listed.
    TChartSeries &changed = ChangeSeriesType(copy, TLineSeries::staticMetaObject);
    EXPECT_EQ(changed.DataSource(), &source);
    EXPECT_EQ(source.DependentSeries(), QList<TChartSeries *>{&changed});
    EXPECT_EQ(PointsOf(changed), PointsOf(source));
}

TEST_F(SeriesOperationsTest, ChangeTypeRefusesAnUnregisteredClassAndASeriesWithoutChart)
{
    TChartSeries &series = AddLine(*chart, "Series1", clRed, {{1, 1}});
    // The base class has no registry entry: the change throws and leaves the chart with its one
    // original series.
    EXPECT_THROW(ChangeSeriesType(series, TChartSeries::staticMetaObject), ChartException);
    EXPECT_EQ(chart->SeriesList().Count(), 1);
    EXPECT_EQ(chart->SeriesList().At(0), &series);

    // Never given a chart, so there is no list to put a replacement in.
    TFastLineSeries loose;
    EXPECT_THROW(ChangeSeriesType(loose, TLineSeries::staticMetaObject), ChartException);
}

TEST_F(SeriesOperationsTest, CloneCopiesPropertiesAndPointsUnderANewName)
{
    TChartSeries &series = AddLine(*chart, "Series1", clRed, {{1, 5}, {2, 6}});
    series.SetTitle("Kyr1");
    // The cast relies on the clone having the fast line class of the series it copies; it takes
    // the next free name and the index just after the original.
    auto &clone = static_cast<TFastLineSeries &>(CloneSeries(series));
    EXPECT_NE(&clone, &series);
    EXPECT_EQ(clone.objectName(), "Series2");
    EXPECT_EQ(clone.Title(), "Kyr1");
    EXPECT_EQ(clone.SeriesColor(), clRed);
    EXPECT_EQ(PointsOf(clone), PointsOf(series));
    EXPECT_EQ(chart->SeriesList().IndexOf(clone), 1);

    // A clone of a series fed by a data source is fed by it too, instead of copying its points.
    TChartSeries &copy = AddLine(*chart, "Series3", clBlue);
    copy.SetDataSource(&series);
    TChartSeries &copyClone = CloneSeries(copy);
    EXPECT_EQ(copyClone.DataSource(), &series);
    // The clone of a fed series follows the source, so a third point in the source appears in it
    // too.
    series.AddPoint(3, 7);
    EXPECT_EQ(copyClone.PointCount(), 3);
}

TEST_F(SeriesOperationsTest, AscendingSortOrdersByYAndRenumbersX)
{
    // Y values 3, 1, 2 sort to 1, 2, 3, and the X values become the indices 0, 1, 2; the label of
    // the point with Y 1 moves with it to index 0.
    TChartSeries &series = AddLine(*chart, "Series1", clRed, {{46000.1, 3}, {46000.2, 1}, {46000.3, 2}});
    series.SetPointLabel(1, "low");
    SortSeries(series, loAscending);
    EXPECT_EQ(series.XValues()->Order(), loNone);
    EXPECT_EQ(series.YValues()->Order(), loAscending);
    EXPECT_EQ(PointsOf(series), (std::vector<Point>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(series.PointLabel(0), "low");

    SortSeries(series, loDescending);
    EXPECT_EQ(PointsOf(series), (std::vector<Point>{{0, 3}, {1, 2}, {2, 1}}));

    // No order leaves the points as the descending sort left them and only clears the Y order.
    SortSeries(series, loNone);
    EXPECT_EQ(series.YValues()->Order(), loNone);
    EXPECT_EQ(PointsOf(series), (std::vector<Point>{{0, 3}, {1, 2}, {2, 1}}));
}

TEST_F(SeriesOperationsTest, SortKeepsXValuesThatComeFromAValueSource)
{
    // X values taken from the value source "Time" travel with their points: (20, 1) moves first,
    // keeping its X instead of being renumbered.
    TChartSeries &series = AddLine(*chart, "Series1", clRed, {{10, 3}, {20, 1}});
    series.XValues()->SetValueSource("Time");
    SortSeries(series, loAscending);
    EXPECT_EQ(PointsOf(series), (std::vector<Point>{{20, 1}, {10, 3}}));
}

} // namespace
} // namespace kyr
