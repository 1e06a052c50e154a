#include "render_test_support.h"

#include "chart/canvas/view_3d_options.h"
#include "chart/render/depth_sizes.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// The plot area as the panel margins leave it, before anything else takes room: what the chart
// holds when OnBeforeDrawChart runs.
TRect MarginPlotAreaOf(TChart &chart)
{
    TRect seen;
    chart.OnBeforeDrawChart = [&](TCustomAxisPanel &sender) { seen = sender.PlotArea(); };
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    return seen;
}

struct MarginCase
{
    const char *name;
    int width;
    int height;
    int borderWidth;
    TChartMargins margins;
    TRect expected;
};

class MarginPlotAreaTest : public testing::TestWithParam<MarginCase>
{};

TEST_P(MarginPlotAreaTest, MarginsAndBorderLeaveThePlotArea)
{
    const MarginCase &c = GetParam();
    TChart chart;
    MakeFlat(chart, c.width, c.height);
    chart.SetBevelOuter(bvNone);
    chart.SetBorderWidth(c.borderWidth);
    chart.SetMarginLeft(c.margins.Left);
    chart.SetMarginTop(c.margins.Top);
    chart.SetMarginRight(c.margins.Right);
    chart.SetMarginBottom(c.margins.Bottom);

    EXPECT_EQ(MarginPlotAreaOf(chart), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Panel, MarginPlotAreaTest,
    testing::Values(MarginCase{"ActivityChart", 1113, 553, 0, {3, 4, 3, 4}, {33, 22, 1080, 531}},
                    MarginCase{"VoltageChart", 1121, 569, 0, {3, 4, 3, 4}, {34, 23, 1087, 546}},
                    MarginCase{"BorderMovesInwards", 400, 250, 5, {3, 4, 3, 4}, {17, 15, 383, 235}},
                    // Bevels do not move the plot area; only the border does (the default bevel is raised).
                    MarginCase{"NoMargins", 400, 250, 0, {0, 0, 0, 0}, {0, 0, 400, 250}},
                    // Margins over 100 percent leave one pixel instead of an inverted area.
                    MarginCase{"MarginsOverlap", 400, 250, 0, {60, 70, 60, 70}, {240, 175, 241, 176}},
                    // Margins of exactly 100 percent leave one pixel too, not an area beyond the panel.
                    MarginCase{"MarginsMeet", 400, 250, 0, {50, 50, 50, 50}, {200, 125, 201, 126}},
                    // Negative margins cannot move the left and top edges out of the panel.
                    MarginCase{"NegativeMargins", 400, 250, 0, {-10, -10, -10, -10}, {0, 0, 440, 275}}),
    [](const testing::TestParamInfo<MarginCase> &info) { return info.param.name; });

TEST(PlotAreaTest, CentreRoundsTowardZero)
{
    TChart chart;
    MakeFlat(chart, 401, 251);
    chart.SetAxisVisible(false); // axes would take room of their own
    chart.SetMarginLeft(0);
    chart.SetMarginTop(0);
    chart.SetMarginRight(0);
    chart.SetMarginBottom(0);
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());

    EXPECT_EQ(chart.PlotWidth(), 401);
    EXPECT_EQ(chart.PlotHeight(), 251);
    EXPECT_EQ(chart.PlotCenterX(), 200);
    EXPECT_EQ(chart.PlotCenterY(), 125);
}

struct DepthCase
{
    const char *name;
    int plotWidth;
    int percent;
    TDepthView view;
    int depthSlots;
    TDepthSizes expected;
};

class DepthSizesTest : public testing::TestWithParam<DepthCase>
{};

TEST_P(DepthSizesTest, DepthFollowsPercentAndView)
{
    const DepthCase &c = GetParam();
    EXPECT_EQ(ComputeDepthSizes(c.plotWidth, c.percent, c.view, c.depthSlots), c.expected);
}

INSTANTIATE_TEST_SUITE_P(View, DepthSizesTest,
                         testing::Values(DepthCase{"Orthogonal45", 1000, 15, {true, 45}, 1, {15, 15, 15, 15}},
                                         // A steep view shortens the depth by the slope and raises it by the slope.
                                         DepthCase{"Orthogonal60", 1000, 15, {true, 60}, 1, {9, 16, 9, 16}},
                                         DepthCase{"Orthogonal30", 1000, 15, {true, 30}, 1, {15, 9, 15, 9}},
                                         DepthCase{"RotatedDoubles", 1000, 15, {false, 45}, 1, {30, 30, 30, 30}},
                                         DepthCase{"ThreeSlots", 1000, 10, {true, 45}, 3, {10, 10, 30, 30}},
                                         DepthCase{"NoSlotCountsAsOne", 1000, 10, {true, 45}, 0, {10, 10, 10, 10}}),
                         [](const testing::TestParamInfo<DepthCase> &info) { return info.param.name; });

TEST(PlotAreaTest, OrthogonalViewGivesRoomForTheDepth)
{
    TChart chart;
    chart.resize(1000, 500);
    chart.SetAxisVisible(false); // axes would take room of their own
    chart.SetMarginLeft(0);
    chart.SetMarginTop(0);
    chart.SetMarginRight(0);
    chart.SetMarginBottom(0);
    TRect beforeSeries;
    chart.OnBeforeDrawSeries = [&](TCustomAxisPanel &sender) { beforeSeries = sender.PlotArea(); };

    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(chart.DepthSizes(), (TDepthSizes{15, 15, 15, 15}));
    EXPECT_EQ(beforeSeries, (TRect{0, 15, 985, 500}));

    chart.SetView3D(false);
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(chart.DepthSizes(), TDepthSizes{});
    EXPECT_EQ(beforeSeries, (TRect{0, 0, 1000, 500}));
}

} // namespace
} // namespace kyr::test
