// Where the preview puts the page and the chart, and what dragging the chart's rectangle does.
#include "chart/print/preview_geometry.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// Client and page sizes go in, together with the paper rectangle expected inside the client.
struct PaperCase
{
    const char *name;
    QSize client;
    QSize page;
    TRect paper;
};

class PaperRectTest : public testing::TestWithParam<PaperCase>
{};

TEST_P(PaperRectTest, LeavesAFifthFreeAndCentresThePage)
{
    EXPECT_EQ(PaperRectIn(GetParam().client, GetParam().page), GetParam().paper);
}

// For the landscape case, 200 - 40 leaves a height of 160. The width is 160 * 7016 / 4960 = 226.3,
// giving 226, and the page is centred at (400 - 226) / 2 = 87 across and 20 down.
INSTANTIATE_TEST_SUITE_P(
    Client, PaperRectTest,
    testing::Values(
        // Wider than an A4 page: 305 - 61 high from round(30.5) = 30 (ties to even), centred across.
        PaperCase{"WideClientPortraitPage", {400, 305}, {4960, 7016}, {114, 30, 114 + 172, 30 + 244}},
        // Taller: 125 - 25 wide from round(12.5) = 12, centred vertically.
        PaperCase{"TallClientPortraitPage", {125, 400}, {4960, 7016}, {12, 129, 12 + 100, 129 + 141}},
        PaperCase{"WideClientLandscapePage", {400, 200}, {7016, 4960}, {87, 20, 87 + 226, 20 + 160}},
        // round(22.5) = 22.
        PaperCase{"TiesGoToEven", {300, 225}, {1000, 1000}, {60, 22, 60 + 180, 22 + 180}}),
    [](const testing::TestParamInfo<PaperCase> &info) { return info.param.name; });

// Margins are percentages of the paper's width or height, in the order left, top, right, bottom.
// Left is 15% of 200 = 30, giving 40; top is 10% of 300 = 30, giving 50; right is 20% of 200 = 40,
// giving 170; bottom is 5% of 300 = 15, giving 305.
TEST(ChartOnPaperTest, MarginsAndRectangleConvertBothWays)
{
    const TRect paper{10, 20, 210, 320};
    const TChartMargins margins{15, 10, 20, 5};
    const TRect chart = ChartRectOnPaper(paper, margins);
    EXPECT_EQ(chart, (TRect{40, 50, 170, 305}));
    EXPECT_EQ(MarginsOfChartRect(paper, chart), margins);
}

struct HandleCase
{
    const char *name;
    QPoint point;
    TPreviewDragHandle handle;
};

class DragHandleTest : public testing::TestWithParam<HandleCase>
{};

// The chart rectangle (100, 100)-(300, 200); near is within 4 pixels of an edge coordinate.
TEST_P(DragHandleTest, FindsTheHandleAtTheFourPixelLimits)
{
    const TRect chart{100, 100, 300, 200};
    const HandleCase &c = GetParam();
    EXPECT_EQ(DragHandleAt(chart, c.point, true, true), c.handle);
    // Edge and corner handles vanish when resizing is off, and pdhMove vanishes when moving is
    // off. A point that maps to no handle stays pdhNone either way.
    const bool resizes = c.handle != pdhMove && c.handle != pdhNone;
    EXPECT_EQ(DragHandleAt(chart, c.point, true, false), resizes ? pdhNone : c.handle) << "without resizing";
    EXPECT_EQ(DragHandleAt(chart, c.point, false, true), c.handle == pdhMove ? pdhNone : c.handle) << "without moving";
}

// Four pixels from an edge still counts and five does not. Points deeper inside than that are a
// move, and a corner needs both coordinates near.
INSTANTIATE_TEST_SUITE_P(
    Chart, DragHandleTest,
    testing::Values(HandleCase{"LeftAtMinus4", {96, 150}, pdhLeft}, HandleCase{"LeftAtPlus4", {104, 150}, pdhLeft},
                    HandleCase{"OutsideLeftAt5", {95, 150}, pdhNone}, HandleCase{"InsideLeftAt5", {105, 150}, pdhMove},
                    HandleCase{"Right", {304, 150}, pdhRight}, HandleCase{"RightAt5", {305, 150}, pdhNone},
                    HandleCase{"Top", {200, 96}, pdhTop}, HandleCase{"TopAt5", {200, 95}, pdhNone},
                    HandleCase{"Bottom", {200, 204}, pdhBottom}, HandleCase{"BottomInsideAt5", {200, 195}, pdhMove},
                    HandleCase{"TopLeft", {104, 104}, pdhTopLeft}, HandleCase{"TopRight", {296, 96}, pdhTopRight},
                    HandleCase{"BottomLeft", {96, 204}, pdhBottomLeft},
                    HandleCase{"BottomRight", {304, 196}, pdhBottomRight},
                    // Only the coordinate counts: level with the left edge, far above the rectangle.
                    HandleCase{"LeftEdgeLineFarAbove", {100, 20}, pdhLeft}, HandleCase{"Middle", {200, 150}, pdhMove},
                    HandleCase{"Outside", {50, 50}, pdhNone}),
    [](const testing::TestParamInfo<HandleCase> &info) { return info.param.name; });

// For edge handles the start point is unused: the dragged edge takes the mouse coordinate on its
// own axis, clamped to the paper. A position past the opposite edge returns the rectangle
// unchanged.
TEST(DraggedRectTest, EdgesStopAtThePageAndNeverCrossTheOppositeEdge)
{
    const TRect paper{10, 10, 400, 500};
    const TRect chart{100, 100, 300, 200};
    const QPoint none;
    EXPECT_EQ(DraggedRect(pdhRight, chart, none, {350, 0}, paper).Right, 350);
    EXPECT_EQ(DraggedRect(pdhRight, chart, none, {900, 0}, paper).Right, 400) << "beyond the page";
    EXPECT_EQ(DraggedRect(pdhRight, chart, none, {50, 0}, paper), chart) << "left of the left edge";
    EXPECT_EQ(DraggedRect(pdhLeft, chart, none, {-20, 0}, paper).Left, 10);
    EXPECT_EQ(DraggedRect(pdhTop, chart, none, {0, 250}, paper), chart) << "below the bottom edge";
    // A corner moves both its edges at once; here that is the right edge to 320 and the bottom to
    // 260.
    EXPECT_EQ(DraggedRect(pdhBottomRight, chart, none, {320, 260}, paper), (TRect{100, 100, 320, 260}));
    EXPECT_EQ(DraggedRect(pdhTopLeft, chart, none, {90, 80}, paper), (TRect{90, 80, 300, 200}));
}

TEST(DraggedRectTest, AMoveKeepsTheWholeRectangleOnThePage)
{
    const TRect paper{10, 10, 400, 500};
    const TRect chart{100, 100, 300, 200};
    // A move shifts by the current point minus the start, here (20, -10), keeping the size.
    EXPECT_EQ(DraggedRect(pdhMove, chart, {150, 150}, {170, 140}, paper), chart.Translated(20, -10));
    // The offset (800, -650) is clamped, so the 200 x 100 rectangle rests against the paper's
    // right edge at 400 and its top at 10.
    EXPECT_EQ(DraggedRect(pdhMove, chart, {150, 150}, {950, -500}, paper), (TRect{200, 10, 400, 110}));
}

} // namespace
} // namespace kyr::test
