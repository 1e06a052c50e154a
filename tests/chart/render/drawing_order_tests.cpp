/*
 * Checks when the chart's drawing hooks run and what the drawn picture and layout hold. Tool
 * events, chart notify events and each series' before and after value callbacks all append to one
 * shared log, which is compared with an expected order for axes behind the series, axes in front,
 * and series that are inactive or empty. Free functions and fixtures then check which axes a chart
 * shows for its series and view, clipping to the plot area, series margins on automatic axes,
 * depth slots in 3D, and monochrome drawing.
 */
#include "render_test_support.h"

#include "chart/render/chart_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kyr::test {
namespace {

using Log = std::vector<std::string>;

// Logs the three drawing events it is given by name; it overrides no mouse handling.
class RecordingTool : public TChartTool
{
public:
    explicit RecordingTool(Log &log) : m_log(log) {}
    void ChartEvent(TChartToolEvent event) override
    {
        switch (event) {
        case TChartToolEvent::BeforeDraw:
            m_log.emplace_back("tool before draw");
            break;
        case TChartToolEvent::BeforeDrawSeries:
            m_log.emplace_back("tool before series");
            break;
        case TChartToolEvent::AfterDraw:
            m_log.emplace_back("tool after draw");
            break;
        }
    }

private:
    Log &m_log;
};

class DrawingOrderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 300, 200);
        chart.AddTool(std::make_unique<RecordingTool>(log));
        // The inactive tool writes into a separate log, which must stay empty, showing that
        // inactive tools receive no drawing events.
        auto inactiveTool = std::make_unique<RecordingTool>(ignored);
        inactiveTool->SetActive(false);
        chart.AddTool(std::move(inactiveTool));
        chart.OnBeforeDrawChart = Record("before chart");
        chart.OnBeforeDrawAxes = Record("before axes");
        chart.OnBeforeDrawSeries = Record("before series");
        chart.OnAfterDraw = Record("after draw");
        // The name is a pointer to a string literal, which lives for the whole program, so
        // capturing it by value in the callbacks is enough.
        for (const char *name : {"first", "second"}) {
            TestLineSeries &series = AddSeries(chart, clRed, {{0, 0}, {1, 1}});
            series.BeforeDrawValues = [this, name](TChartSeries &) { log.push_back(std::string(name) + " values"); };
            series.AfterDrawValues = [this, name](TChartSeries &) { log.push_back(std::string(name) + " done"); };
        }
    }

    // Turns a literal into a notify event that appends it to the log; the literal outlives every
    // chart event.
    TCustomAxisPanel::TChartNotifyEvent Record(const char *text)
    {
        return [this, text](TCustomAxisPanel &) { log.emplace_back(text); };
    }

    TChart chart;
    Log log;
    Log ignored;
};

// By default the axes go behind the series, so "before axes" comes before any series hook, and the
// tool's before-draw precedes even OnBeforeDrawChart.
TEST_F(DrawingOrderTest, AxesBehindTheSeries)
{
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(log,
              (Log{"tool before draw", "before chart", "before axes", "tool before series", "before series",
                   "first values", "first done", "second values", "second done", "tool after draw", "after draw"}));
    EXPECT_TRUE(ignored.empty());
}

// With the axes in front, "before axes" moves after the last series; the inactive first series
// gets no callbacks at all.
TEST_F(DrawingOrderTest, AxesInFrontOfTheSeries)
{
    chart.SetAxisBehind(false);
    chart.SeriesList().At(0)->SetActive(false);
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(log,
              (Log{"tool before draw", "before chart", "tool before series", "before series", "second values",
                   "second done", "before axes", "tool after draw", "after draw"}));
}

// With the axes hidden there is no "before axes" event, and the first series, left without points,
// gets neither of its value callbacks.
TEST_F(DrawingOrderTest, SeriesWithoutVisiblePointsIsSkipped)
{
    chart.SetAxisVisible(false);
    chart.SeriesList().At(0)->ClearPoints();
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(log,
              (Log{"tool before draw", "before chart", "tool before series", "before series", "second values",
                   "second done", "tool after draw", "after draw"}));
}

// Which of bottom, top, left, right and depth axis a chart shows.
using Shown = std::array<bool, 5>;

// Reads the first five entries of Axes() in the order named above and asks the chart whether each
// is shown.
Shown ShownAxes(const TChart &chart)
{
    Shown shown{};
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = chart.AxisShown(chart.Axes().At(int(i)));
    return shown;
}

// onTop keeps its vertical axis on the left, so with it alone active and the top axis hidden, left
// is the only axis shown; bottom is off because no active series uses it.
TEST(AxisShownTest, SeriesDecideWhichAxesAreShown)
{
    TChart chart;
    chart.SetView3D(false);
    EXPECT_EQ(ShownAxes(chart), (Shown{true, true, true, true, false})) << "no series";
    chart.DepthAxis()->SetVisible(true);
    EXPECT_EQ(ShownAxes(chart), (Shown{true, true, true, true, false})) << "no series, depth axis in 2D";
    chart.SetView3D(true);
    // The depth axis needs both its own visibility and the 3D view.
    EXPECT_EQ(ShownAxes(chart), (Shown{true, true, true, true, true})) << "no series, depth axis in 3D";
    chart.SetView3D(false);

    TestLineSeries &onRight = AddSeries(chart, clRed);
    onRight.SetVertAxis(aRightAxis);
    EXPECT_EQ(ShownAxes(chart), (Shown{true, false, false, true, false})) << "bottom and right";

    TestLineSeries &onTop = AddSeries(chart, clBlue);
    onTop.SetHorizAxis(aTopAxis);
    EXPECT_EQ(ShownAxes(chart), (Shown{true, true, true, true, false})) << "both series";

    onRight.SetActive(false);
    onTop.SetActive(false);
    // With every series inactive the chart shows the four side axes, as it does with no series.
    EXPECT_EQ(ShownAxes(chart), (Shown{true, true, true, true, false})) << "no active series";

    onTop.SetActive(true);
    chart.TopAxis()->SetVisible(false);
    EXPECT_EQ(ShownAxes(chart), (Shown{false, false, true, false, false})) << "top axis hidden";

    chart.SetAxisVisible(false);
    EXPECT_EQ(ShownAxes(chart), (Shown{false, false, false, false, false})) << "axes off";
}

// The first active series decides: an axisless one hides every axis even though the second series
// uses bottom and left; switching it off shows just those two.
TEST(AxisShownTest, FirstActiveSeriesWithoutAxesHidesThem)
{
    TChart chart;
    chart.SetView3D(false);
    AxislessSeries &pie = AddSeries<AxislessSeries>(chart, clRed);
    AddSeries(chart, clBlue);
    EXPECT_EQ(ShownAxes(chart), (Shown{false, false, false, false, false}));
    pie.SetActive(false);
    EXPECT_EQ(ShownAxes(chart), (Shown{true, false, true, false, false}));
}

// A line from the bottom left to the top right corner of a fixed 0..10 range, then far beyond.
class ClipTest : public testing::Test
{
protected:
    // With both ranges fixed at 0..10, the line at y = 5 runs from x = 0 to x = 30, so two thirds
    // of it lies right of the plot; axes are hidden so only the line and the frame sit near the
    // plot's edges.
    void SetUp() override
    {
        MakeFlat(chart, 200, 200);
        chart.SetBevelOuter(bvNone);
        chart.SetColor(clWhite);
        chart.BottomAxis()->SetRange(0, 10);
        chart.LeftAxis()->SetRange(0, 10);
        chart.SetAxisVisible(false);
        AddSeries(chart, clRed, {{0, 5}, {30, 5}});
    }

    TChart chart;
};

TEST_F(ClipTest, SeriesStayInsideThePlotArea)
{
    const QImage picture = chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    const TRect plot = chart.PlotArea();
    const int y = (plot.Top + plot.Bottom) / 2;
    EXPECT_EQ(PixelColor(picture, plot.Left + 1, y), clRed);
    EXPECT_EQ(PixelColor(picture, plot.Right - 1, y), clRed);
    // The back wall's frame line around the plot area is left free, and nothing is drawn beyond it.
    EXPECT_EQ(PixelColor(picture, plot.Right, y), clBlack);
    EXPECT_EQ(PixelColor(picture, plot.Right + 3, y), clWhite);
}

TEST_F(ClipTest, WithoutClippingSeriesRunBeyondThePlotArea)
{
    chart.SetClipPoints(false);
    const QImage picture = chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    const TRect plot = chart.PlotArea();
    EXPECT_EQ(PixelColor(picture, plot.Right + 3, (plot.Top + plot.Bottom) / 2), clRed);
}

// A line series that wants room beyond its first and last value.
class MarginSeries : public TestLineSeries
{
public:
    // Pixels kept free: 10 at the left end and 20 at the right, 5 at the top and 15 at the bottom.
    TSeriesMargins HorizMargins() const override { return {10, 20}; }
    TSeriesMargins VertMargins() const override { return {5, 15}; }
};

TEST(SeriesMarginTest, AutomaticAxesKeepValuesAwayFromTheirEnds)
{
    TChart chart;
    MakeFlat(chart, 300, 200);
    TChartSeries &series = AddSeries<MarginSeries>(chart, clRed, {{0, 0}, {10, 10}});
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    const TRect plot = chart.PlotArea();
    EXPECT_EQ(series.PixelX(0), plot.Left + 10);
    EXPECT_EQ(series.PixelX(1), plot.Right - 20);
    // The top end takes the first margin, the bottom end the second.
    EXPECT_EQ(series.PixelY(1), plot.Top + 5);
    EXPECT_EQ(series.PixelY(0), plot.Bottom - 15);

    // A fixed range is left as it is.
    chart.BottomAxis()->SetRange(0, 10);
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(series.PixelX(0), plot.Left);
    EXPECT_EQ(series.PixelX(1), plot.Right);
}

TEST(DepthBandTest, SeriesTakeDepthSlotsIn3D)
{
    TChart chart;
    // The chart is only resized, not made flat, so it keeps its 3D view until SetView3D(false)
    // below.
    chart.resize(1000, 500);
    TChartSeries &first = AddSeries(chart, clRed, {{0, 0}});
    TChartSeries &second = AddSeries(chart, clBlue, {{0, 0}});
    TChartSeries &inactive = AddSeries(chart, clGreen, {{0, 0}});
    inactive.SetActive(false);
    second.SetDepth(4);

    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    // Two slots, as the inactive series takes none.
    ASSERT_EQ(chart.DepthSlotCount(), 2);
    const int d = chart.DepthSizes().SeriesDepth;
    EXPECT_EQ(chart.DepthSizes().TotalDepth, 2 * d);
    EXPECT_EQ(std::make_pair(first.StartZ(), first.EndZ()), std::make_pair(0, d));
    // The second series starts where the first slot ends, at d, and keeps its own depth of 4, so
    // it ends at d + 4.
    EXPECT_EQ(std::make_pair(second.StartZ(), second.EndZ()), std::make_pair(d, d + 4));

    chart.SetView3D(false);
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(std::make_pair(first.StartZ(), first.EndZ()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(second.StartZ(), second.EndZ()), std::make_pair(0, 4));
    // In 2D both start at 0; the second keeps its depth 4, and its middle is (0 + 4) / 2 = 2.
    EXPECT_EQ(second.MiddleZ(), 2);
}

TEST(MonochromeTest, SeriesAreDrawnBlackOnWhite)
{
    TChart chart;
    MakeFlat(chart, 200, 200);
    chart.SetAxisVisible(false);
    chart.LeftAxis()->SetRange(0, 10);
    AddSeries(chart, clRed, {{0, 5}, {10, 5}});
    chart.SetMonochrome(true);
    EXPECT_TRUE(chart.Monochrome());
    const QImage picture = chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    const TRect plot = chart.PlotArea();
    // The red line at value 5 of the 0..10 left range crosses the plot's centre, where monochrome
    // drawing makes it black.
    EXPECT_EQ(PixelColor(picture, (plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2), clBlack);
}

} // namespace
} // namespace kyr::test
