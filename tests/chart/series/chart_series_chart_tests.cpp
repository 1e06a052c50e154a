// A series in its chart: joining and leaving, the colour it picks, its axes, its title,
// what it tells the chart's listeners, and series that take their points from another.
#include "support/fake_series_chart.h"

#include "chart/series/chart_exception.h"
#include "chart/series/series_palette.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kyr::test {
namespace {

// One palette case: colours already held by other series, the panel and back wall colours, and the
// colour the joining series should be given.
struct PaletteCase
{
    const char *name;
    std::vector<TColor> taken;
    TColor panel;
    TColor backWall;
    TColor expected;
};

class PaletteTest : public testing::TestWithParam<PaletteCase>
{};

// The other series join first with fixed colours. The new series starts at clDefault and must be
// given the first palette colour that is free. The unique_ptrs keep the others alive and in the
// chart for the whole test.
TEST_P(PaletteTest, JoiningSeriesTakesTheFirstFreeColour)
{
    const PaletteCase &c = GetParam();
    FakeSeriesChart chart;
    chart.panelColor = c.panel;
    chart.backWallColor = c.backWall;
    std::vector<std::unique_ptr<TChartSeries>> others;
    for (TColor color : c.taken) {
        others.push_back(std::make_unique<TChartSeries>());
        others.back()->SetSeriesColor(color);
        others.back()->SetParentChart(&chart);
    }
    TChartSeries series;
    EXPECT_EQ(series.SeriesColor(), clDefault);
    series.SetParentChart(&chart);
    EXPECT_EQ(series.SeriesColor(), c.expected);
}

// Takes the first count entries of DefaultSeriesColors; count must not exceed the palette's size.
std::vector<TColor> FirstPaletteColours(std::size_t count)
{
    return {DefaultSeriesColors.begin(), DefaultSeriesColors.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Red, green and yellow come first in the palette, so red and yellow taken leaves the gap green.
// With all 20 taken, the search falls back to red. A palette colour equal to the panel or the back
// wall is passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteTest,
    testing::Values(PaletteCase{"EmptyChartGivesRed", {}, clBtnFace, clBtnFace, clRed},
                    PaletteCase{"RedAndGreenTakenGivesYellow", {clRed, clGreen}, clBtnFace, clBtnFace, clYellow},
                    PaletteCase{"GapIsFilledFirst", {clRed, clYellow}, clBtnFace, clBtnFace, clGreen},
                    PaletteCase{"AllTakenGivesRed", FirstPaletteColours(20), clBtnFace, clBtnFace, clRed},
                    PaletteCase{"WhitePanelIsSkipped", FirstPaletteColours(4), clWhite, clBtnFace, clGray},
                    PaletteCase{"BackWallColourIsSkipped", {}, clBtnFace, clRed, clGreen}),
    [](const testing::TestParamInfo<PaletteCase> &info) { return std::string(info.param.name); });

// The index wraps modulo 20: 20 gives red again, like 0, and 23 gives the same colour as 3.
TEST(Palette, DefaultSeriesColorWrapsAround)
{
    EXPECT_EQ(DefaultSeriesColor(0), clRed);
    EXPECT_EQ(DefaultSeriesColor(19), clMedGray);
    EXPECT_EQ(DefaultSeriesColor(20), clRed);
    EXPECT_EQ(DefaultSeriesColor(23), clBlue);
}

class ChartSeriesTest : public testing::Test
{
protected:
    FakeSeriesChart chart;
};

// Only a series still at clDefault gets a palette colour; a colour set before joining is kept.
TEST_F(ChartSeriesTest, OwnColourIsKeptWhenJoining)
{
    TChartSeries series;
    series.SetSeriesColor(clLime);
    series.SetParentChart(&chart);
    EXPECT_EQ(series.SeriesColor(), clLime);
}

// Attaching a listed series again changes nothing. Leaving clears the parent and the resolved axis
// and drops the series from the list. Each join reports a colour change, which is the palette
// pick, before it reports the addition.
TEST_F(ChartSeriesTest, AttachAndDetachKeepTheListAndTellTheListeners)
{
    TChartSeries a;
    TChartSeries b;
    a.SetParentChart(&chart);
    b.SetParentChart(&chart);
    chart.AttachSeries(a); // listed already: nothing
    ASSERT_EQ(chart.list.Count(), 2);
    EXPECT_EQ(chart.list.IndexOf(b), 1);

    a.SetParentChart(nullptr);
    EXPECT_EQ(a.ParentChart(), nullptr);
    EXPECT_EQ(a.ResolvedHorizAxis(), nullptr);
    EXPECT_EQ(chart.list.Count(), 1);
    EXPECT_EQ(chart.list.At(0), &b);

    std::vector<TChartSeriesEventKind> kinds;
    for (const auto &[series, kind] : chart.events)
        kinds.push_back(kind);
    EXPECT_THAT(kinds, testing::ElementsAre(seColorChanged, seAdded, seColorChanged, seAdded, seRemoved));
}

// The destructor takes the series out of the chart's list.
TEST_F(ChartSeriesTest, SeriesLeavesTheChartWhenDestroyed)
{
    auto series = std::make_unique<TChartSeries>();
    series->SetParentChart(&chart);
    series.reset();
    EXPECT_EQ(chart.list.Count(), 0);
}

// ActiveCount and LargestPointCount look only at active series: once b is off, a's single point is
// the largest count. Swap exchanges the list positions.
TEST_F(ChartSeriesTest, CountsOfActiveSeries)
{
    TChartSeries a;
    TChartSeries b;
    a.SetParentChart(&chart);
    b.SetParentChart(&chart);
    a.AddPoint(1, 1);
    b.AddPoint(1, 1);
    b.AddPoint(2, 1);
    EXPECT_EQ(chart.list.ActiveCount(), 2);
    EXPECT_EQ(chart.list.LargestPointCount(), 2);
    b.SetActive(false);
    EXPECT_EQ(chart.list.ActiveCount(), 1);
    EXPECT_EQ(chart.list.LargestPointCount(), 1);
    chart.list.Swap(0, 1);
    EXPECT_EQ(chart.list.At(0), &b);
}

// Setting a value it already has neither repaints nor reports: three distinct changes give three
// repaints and three events, in the order they were made.
TEST_F(ChartSeriesTest, SettersRepaintOnlyOnRealChangesAndBroadcastTheirKind)
{
    TChartSeries series;
    series.SetParentChart(&chart);
    chart.events.clear();
    int repaints = chart.repaints;

    series.SetTitle("Kyr1");
    series.SetTitle("Kyr1");
    series.SetSeriesColor(clNavy);
    series.SetSeriesColor(clNavy);
    series.SetActive(false);
    series.SetActive(false);
    EXPECT_EQ(chart.repaints, repaints + 3);
    ASSERT_EQ(chart.events.size(), 3u);
    EXPECT_EQ(chart.events[0].second, seTitleChanged);
    EXPECT_EQ(chart.events[1].second, seColorChanged);
    EXPECT_EQ(chart.events[2].second, seActiveChanged);

    repaints = chart.repaints;
    series.SetValueFormat("0.0");
    series.SetValueFormat("0.0");
    series.SetPercentFormat("0 %");
    series.SetDepth(4);
    series.SetShowInLegend(false);
    series.Pen()->SetWidth(2);
    series.Marks()->SetVisible(true);
    series.XValues()->SetDateTime(true);
    // Seven changes, with the repeated value format counted once.
    EXPECT_EQ(chart.repaints, repaints + 7);
}

struct AxisCase
{
    const char *name;
    THorizAxis horiz;
    TVertAxis vert;
    bool withCustom;
    const char *expectedHoriz; // "bottom", "top", "custom"
    const char *expectedVert; // "left", "right", "custom"
};

class ResolveAxesTest : public ChartSeriesTest, public testing::WithParamInterface<AxisCase>
{
protected:
    // Maps a case's name to one of the fake chart's four axes or to a custom axis; any name not
    // listed falls through to customV.
    const TSeriesAxis *Named(const std::string &name)
    {
        if (name == "bottom")
            return &chart.bottom;
        if (name == "top")
            return &chart.top;
        if (name == "left")
            return &chart.left;
        if (name == "right")
            return &chart.right;
        return name == "customH" ? static_cast<const TSeriesAxis *>(&customH) : &customV;
    }

    FakeLinearAxis customH{true, 0, 1, 0, 10};
    FakeLinearAxis customV{false, 0, 1, 0, 10};
};

TEST_P(ResolveAxesTest, PicksTheAxes)
{
    const AxisCase &c = GetParam();
    TChartSeries series;
    series.SetParentChart(&chart);
    // Custom axes are given before the axis kind, so the last case shows that picking a kind that
    // is not custom drops them.
    if (c.withCustom) {
        series.SetCustomHorizAxis(&customH);
        series.SetCustomVertAxis(&customV);
    }
    series.SetHorizAxis(c.horiz);
    series.SetVertAxis(c.vert);
    EXPECT_EQ(series.ResolvedHorizAxis(), Named(c.expectedHoriz));
    EXPECT_EQ(series.ResolvedVertAxis(), Named(c.expectedVert));
}

// The "both" kinds resolve to bottom and left, and a custom kind with no custom axis falls back to
// them too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveAxesTest,
    testing::Values(AxisCase{"Default", aBottomAxis, aLeftAxis, false, "bottom", "left"},
                    AxisCase{"TopRight", aTopAxis, aRightAxis, false, "top", "right"},
                    AxisCase{"BothResolveToBottomLeft", aBothHorizAxis, aBothVertAxis, false, "bottom", "left"},
                    AxisCase{"CustomWithoutAxisFallsBack", aCustomHorizAxis, aCustomVertAxis, false, "bottom", "left"},
                    AxisCase{"Custom", aCustomHorizAxis, aCustomVertAxis, true, "customH", "customV"},
                    AxisCase{"NonCustomForgetsTheCustomAxis", aTopAxis, aRightAxis, true, "top", "right"}),
    [](const testing::TestParamInfo<AxisCase> &info) { return std::string(info.param.name); });

// While the chart is loading, a change of axis kind keeps the custom axis; once loading is over, a
// kind that is not custom clears it.
TEST_F(ChartSeriesTest, CustomAxisSurvivesAnAxisChangeWhileLoading)
{
    FakeLinearAxis custom{true, 0, 1, 0, 10};
    TChartSeries series;
    series.SetParentChart(&chart);
    series.SetCustomHorizAxis(&custom);
    chart.loading = true;
    series.SetHorizAxis(aTopAxis);
    chart.loading = false;
    EXPECT_EQ(series.CustomHorizAxis(), &custom);
    series.SetHorizAxis(aBottomAxis);
    EXPECT_EQ(series.CustomHorizAxis(), nullptr);
}

// aBothHorizAxis puts the series on both the top and the bottom axis.
TEST_F(ChartSeriesTest, IsOnAxis)
{
    TChartSeries series;
    series.SetParentChart(&chart);
    EXPECT_TRUE(series.IsOnAxis(chart.bottom));
    EXPECT_FALSE(series.IsOnAxis(chart.top));
    EXPECT_TRUE(series.IsOnAxis(chart.left));
    EXPECT_FALSE(series.IsOnAxis(chart.right));
    series.SetHorizAxis(aBothHorizAxis);
    series.SetVertAxis(aRightAxis);
    EXPECT_TRUE(series.IsOnAxis(chart.top));
    EXPECT_TRUE(series.IsOnAxis(chart.bottom));
    EXPECT_TRUE(series.IsOnAxis(chart.right));
    EXPECT_FALSE(series.IsOnAxis(chart.left));
}

// Without a chart the title is empty. Once joined, the third series shows "Series 2", counting
// from zero; an object name overrides that, and a title overrides both.
TEST_F(ChartSeriesTest, DisplayTitle)
{
    TChartSeries first;
    TChartSeries second;
    TChartSeries third;
    EXPECT_EQ(third.DisplayTitle(), "");
    for (TChartSeries *series : {&first, &second, &third})
        series->SetParentChart(&chart);
    EXPECT_EQ(third.DisplayTitle(), "Series 2");
    third.setObjectName("Series3");
    EXPECT_EQ(third.DisplayTitle(), "Series3");
    third.SetTitle("Activity");
    EXPECT_EQ(third.DisplayTitle(), "Activity");
}

// CopyFrom takes the settings, including the value lists' and marks' settings, but no points; the
// X list keeps its name "X".
TEST_F(ChartSeriesTest, CopyFromTakesThePublishedProperties)
{
    TChartSeries source;
    source.SetTitle("Voltage");
    source.SetSeriesColor(clTeal);
    source.SetValueFormat("0.00");
    source.SetHorizAxis(aTopAxis);
    source.XValues()->SetDateTime(true);
    source.Marks()->SetStyle(smsXY);
    source.Marks()->SetVisible(true);
    source.AddPoint(1, 1);

    TChartSeries target;
    target.CopyFrom(source);
    EXPECT_EQ(target.Title(), "Voltage");
    EXPECT_EQ(target.SeriesColor(), clTeal);
    EXPECT_EQ(target.ValueFormat(), "0.00");
    EXPECT_EQ(target.HorizAxis(), aTopAxis);
    EXPECT_TRUE(target.XValues()->DateTime());
    EXPECT_EQ(target.XValues()->Name(), "X");
    EXPECT_EQ(target.Marks()->Style(), smsXY);
    EXPECT_TRUE(target.Marks()->Visible());
    EXPECT_EQ(target.PointCount(), 0);
}

class DataSourceTest : public ChartSeriesTest
{
protected:
    // Both series join the chart here, because SetDataSource refuses a series that has no parent
    // chart.
    DataSourceTest()
    {
        source.SetParentChart(&chart);
        copy.SetParentChart(&chart);
    }

    TChartSeries source;
    TChartSeries copy;
};

// The dependent copies the source's points when linked and then follows every change. After (0,5)
// is added, its first x is 0, so its points are kept in x order. Deleting index 1, which is
// (1,10), leaves 20 as the second y.
TEST_F(DataSourceTest, DependentFollowsAddDeleteAndClear)
{
    source.AddPoint(1, 10, "a");
    copy.SetDataSource(&source);
    EXPECT_EQ(copy.PointCount(), 1);
    EXPECT_EQ(copy.PointLabel(0), "a");
    EXPECT_EQ(source.DependentSeries().size(), 1);

    source.AddPoint(2, 20);
    source.AddPoint(0, 5);
    ASSERT_EQ(copy.PointCount(), 3);
    EXPECT_EQ(copy.XValue(0), 0);
    source.DeletePoint(1);
    ASSERT_EQ(copy.PointCount(), 2);
    EXPECT_EQ(copy.YValue(1), 20);

    // Inside a batch the dependent is not updated until EndBatch.
    source.BeginBatch();
    source.AddPoint(3, 30);
    source.AddPoint(4, 40);
    EXPECT_EQ(copy.PointCount(), 2);
    source.EndBatch();
    EXPECT_EQ(copy.PointCount(), 4);

    // With OnInsert a clear is not passed on; with OnClear an insert is not passed on but a clear
    // is.
    copy.SetDependentRecalc(TDependentRecalc::OnInsert);
    source.ClearPoints();
    EXPECT_EQ(copy.PointCount(), 4);
    copy.SetDependentRecalc(TDependentRecalc::OnClear);
    source.AddPoint(1, 1);
    EXPECT_EQ(copy.PointCount(), 4);
    source.ClearPoints();
    EXPECT_EQ(copy.PointCount(), 0);
}

TEST_F(DataSourceTest, RefusesBadSources)
{
    TChartSeries orphan;
    QObject notASeries;
    notASeries.setObjectName("Table1");
    // Runs the action and returns the ChartException's text, or "no error" when nothing was
    // thrown.
    const auto messageOf = [](const std::function<void()> &action) {
        try {
            action();
        } catch (const ChartException &error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([&] { orphan.SetDataSource(&source); }), "No ParentChart to validate DataSource");
    EXPECT_EQ(messageOf([&] { copy.SetDataSource(&notASeries); }), "No valid DataSource: Table1");
    EXPECT_EQ(messageOf([&] { copy.SetDataSource(&copy); }), "Circular Series dependences are not allowed");
    copy.SetDataSource(&source);
    // Linking back would close a loop, and the refused calls must leave both links as they were.
    EXPECT_EQ(messageOf([&] { source.SetDataSource(&copy); }), "Circular Series dependences are not allowed");
    EXPECT_EQ(copy.DataSource(), &source);
    EXPECT_EQ(source.DataSource(), nullptr);
}

// Destroying the dependent drops it from the source's list; destroying the source clears the
// dependent's DataSource.
TEST_F(DataSourceTest, LinksGoWhenEitherSeriesGoes)
{
    auto dependent = std::make_unique<TChartSeries>();
    dependent->SetParentChart(&chart);
    dependent->SetDataSource(&source);
    dependent.reset();
    EXPECT_TRUE(source.DependentSeries().isEmpty());

    auto origin = std::make_unique<TChartSeries>();
    origin->SetParentChart(&chart);
    copy.SetDataSource(origin.get());
    origin.reset();
    EXPECT_EQ(copy.DataSource(), nullptr);
}

class SumFunction : public TSeriesFunction
{
public:
    // Adds a single point at x 0 holding the total of the Y values of all sources.
    void Calculate(TChartSeries &target, const QList<TChartSeries *> &sources) override
    {
        double sum = 0;
        for (const TChartSeries *source : sources)
            sum += source->YValues()->Sum();
        target.AddPoint(0, sum);
    }
};

// The function runs when the link is made (2 + 3 = 5). A new point alone does not rerun it, but
// even an empty batch does refresh it: 2 + 3 + 4 = 9.
TEST_F(DataSourceTest, FunctionCalculatesFromTheSources)
{
    source.AddPoint(1, 2);
    source.AddPoint(2, 3);
    copy.SetSeriesFunction(std::make_unique<SumFunction>());
    copy.SetDataSource(&source);
    ASSERT_EQ(copy.PointCount(), 1);
    EXPECT_EQ(copy.YValue(0), 5);
    source.AddPoint(3, 4); // a function is recalculated on refresh, not per point
    EXPECT_EQ(copy.PointCount(), 1);
    source.BeginBatch();
    source.EndBatch();
    EXPECT_EQ(copy.YValue(0), 9);
}

} // namespace
} // namespace kyr::test
