/*
 * Tests the pure layout arithmetic behind the legend: splitting item texts into two columns, item
 * and box widths, how many rows and columns fit, where a top legend is centred, and how much room
 * the plot gives up. Every helper takes plain numbers or rectangles, so each expectation can be
 * traced by hand. The other legend tests depend on the same formulas through a real chart.
 */
#include "chart/render/legend_geometry.h"
#include "chart/render/legend_text.h"

#include <gtest/gtest.h>

namespace kyr::legend_geometry {
namespace {

// Only the text before the first separator goes to the left column, and only the text between the
// first and second separator goes to the right. Anything after a second separator is dropped, as
// the four-part case shows. Empty input gives two empty columns.
TEST(LegendTextTest, TextsSplitIntoTwoColumns)
{
    // The separator is a single character, so each case is built by concatenation around it.
    const QChar sep = LegendColumnSeparator;
    struct Case
    {
        QString text;
        QString left;
        QString right;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc"), {}},
        {sep + QStringLiteral("abc"), {}, QStringLiteral("abc")},
        {QStringLiteral("1.5") + sep + QStringLiteral("label"), QStringLiteral("1.5"), QStringLiteral("label")},
        {QStringLiteral("a") + sep + QStringLiteral("b") + sep + QStringLiteral("c") + sep + QStringLiteral("d"),
         QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("a") + sep, QStringLiteral("a"), {}},
        {{}, {}, {}},
    };
    for (const Case &c : cases) {
        const std::array<QString, 2> columns = SplitLegendColumns(c.text);
        EXPECT_EQ(columns[0], c.left) << c.text.toStdString();
        EXPECT_EQ(columns[1], c.right) << c.text.toStdString();
    }
}

TEST(LegendTextTest, LineSeparatorsBecomeSpaces)
{
    // Each carriage return becomes one space, so a multi-line label is measured and drawn as one
    // line.
    EXPECT_EQ(OnOneLine(QStringLiteral("12\r%\rof 40")), QStringLiteral("12 % of 40"));
}

TEST(LegendGeometryTest, ItemWidths)
{
    // A 30-pixel title in one column with a 4-pixel space.
    EXPECT_EQ(TextWidth({30, 0}, 4), 37);
    // A second column adds its own width to the one-column figure: 30 + 12 + 2 x 4 - 1 = 49.
    EXPECT_EQ(TextWidth({30, 12}, 4), 49);
    // Side box width is text plus symbol plus 10: 37 + 9 + 10 = 56.
    EXPECT_EQ(SideBoxWidth(37, 9), 56);
    // One column: symbol, text and 6 pixels, plus 6.
    EXPECT_EQ(TopBoxWidth(1, 37, 7, false), 56);
    // Four columns of 7 + 37 + 6 = 50 pixels each, plus the 6: 4 x 50 + 6 = 206.
    EXPECT_EQ(TopBoxWidth(4, 37, 7, false), 206);
    // Check boxes add 13 pixels to each column and 4 to the whole box.
    EXPECT_EQ(TopBoxWidth(4, 37, 7, true), 206 + 4 * 13 + 4);
    // One column step is symbol + text + 6 = 50, and with check boxes it grows by 15 to 65.
    EXPECT_EQ(TopColumnStep(37, 7, false), 50);
    EXPECT_EQ(TopColumnStep(37, 7, true), 65);
}

TEST(LegendGeometryTest, SideRowsFitAboveThePlotBottom)
{
    // (bottom - 2 x frame pen - top) div item height, at most the items.
    EXPECT_EQ(SideRows(40, 400, 1, 13, 4), 4);
    // (100 - 2 - 40) div 13 = 4, which is under the 10 items, so 4 rows fit.
    EXPECT_EQ(SideRows(40, 100, 1, 13, 10), 4);
    // (92 - 2 - 40) = 50 and 50 div 13 = 3.
    EXPECT_EQ(SideRows(40, 92, 1, 13, 10), 3);
    // A negative or zero remainder is clamped to 0 rows rather than giving a negative count.
    EXPECT_EQ(SideRows(400, 400, 1, 13, 4), 0) << "top at the plot bottom";
    EXPECT_EQ(SideRows(40, 400, 1, 0, 4), 0) << "no item height";
    EXPECT_EQ(SideRows(399, 400, 10, 13, 4), 0) << "never below 0";
}

TEST(LegendGeometryTest, TopColumnsAndRowsWrapTheItems)
{
    const TRect wide{30, 20, 570, 380};
    // Items 52 pixels wide (7 + 37 + 8) in a plot 540 wide: (540 - 2 - 8) div 52 = 10.
    EXPECT_EQ(TopColumns(wide, 1, 7, 37, 4), 4);
    EXPECT_EQ(TopColumns(wide, 1, 7, 37, 20), 10);
    const TRect narrow{30, 20, 150, 380};
    // A plot 120 wide leaves (120 - 2 - 8) = 110 pixels, and 110 div 52 = 2 columns.
    EXPECT_EQ(TopColumns(narrow, 1, 7, 37, 4), 2);
    // With the right edge at 8, the room after frame and margin is negative, so no column fits.
    EXPECT_EQ(TopColumns({0, 0, 8, 10}, 1, 7, 37, 4), 0) << "right edge at 8";
    EXPECT_EQ(TopColumns({0, 0, 20, 10}, 1, 7, 37, 4), 0) << "too narrow for one";

    // The row count is items divided by columns, rounded up: 5 items in 2 columns need 3 rows.
    EXPECT_EQ(TopRows(4, 4, 10), 1);
    EXPECT_EQ(TopRows(5, 2, 10), 3);
    EXPECT_EQ(TopRows(5, 2, 2), 2) << "at most MaxNumRows";
    // Zero columns or zero items give 0 rows instead of dividing by zero.
    EXPECT_EQ(TopRows(5, 0, 10), 0);
    EXPECT_EQ(TopRows(0, 3, 10), 0);
}

TEST(LegendGeometryTest, TopLegendShowsAtMostTheNarrowestItemsThatFit)
{
    // Items at least 2 x 3 + 7 = 13 pixels wide in (540 - 2 - 8) pixels: 40 columns of 2 rows.
    EXPECT_EQ(TopShowableItems({30, 20, 570, 380}, 1, 3, 2, true), 80);
    // A plot 5 pixels wide has no room for even one item.
    EXPECT_EQ(TopShowableItems({0, 0, 5, 10}, 1, 3, 2, true), 0);
    EXPECT_EQ(TopShowableItems({30, 20, 570, 380}, 1, 3, 2, false), -1) << "a negative symbol has no bound";
}

TEST(LegendGeometryTest, TopLegendSitsRightOfThePlotCentreByTopPos)
{
    // The panel and plot share a centre at x = 300, which TopLeft uses as its reference point.
    const TRect panel{0, 0, 600, 400};
    const TRect plot{18, 16, 582, 384}; // centre 300
    // 300 - 28 = 272, where 28 is half the box width.
    EXPECT_EQ(TopLeft(plot, panel, 28, 0), 272) << "TopPos 0 centres the box";
    // A tenth of the free panel width, 600 - 56.
    EXPECT_EQ(TopLeft(plot, panel, 28, 10), 272 + 54);
    // 50 percent of 544 is 272, so the box moves right by half the free width.
    EXPECT_EQ(TopLeft(plot, panel, 28, 50), 272 + 272);
}

// One alignment case: the room settings passed to PlotAfterLegend and the plot rectangle it should
// return.
struct RoomCase
{
    const char *name;
    TLegendRoom room;
    TRect expected;
};

class LegendRoomTest : public testing::TestWithParam<RoomCase>
{};

TEST_P(LegendRoomTest, PlotGivesUpTheBoxAndAGap)
{
    // A 500 x 300 plot: gaps of 3 percent of the width (15) or 4 percent of the height (12).
    const TRect plot{50, 40, 550, 340};
    // The box spans x 100..200 and y 60..100, and each expected plot edge is derived from one of
    // these sides.
    const TRect box{100, 60, 200, 100};
    // Each case changes exactly one edge. Left gives 200 + 15 = 215 and Right gives 100 - 15 = 85.
    // Top gives 100 + 3 + 12 = 115 and Bottom gives 60 - 12 = 48.
    EXPECT_EQ(PlotAfterLegend(plot, box, GetParam().room), GetParam().expected);
}

// Own margins replace the percentage gaps: top 100 + 3 + 9 = 112 and left 200 + 7 = 207. Without
// resizing, the plot keeps its size except for the gap at its own edge: 550 - 15 = 535 and 340 -
// 12 = 328.
INSTANTIATE_TEST_SUITE_P(
    Alignments, LegendRoomTest,
    testing::Values(RoomCase{"Left", {laLeft, true, 3, 0, 0}, {215, 40, 550, 340}},
                    RoomCase{"Right", {laRight, true, 3, 0, 0}, {50, 40, 85, 340}},
                    RoomCase{"Top", {laTop, true, 3, 0, 0}, {50, 115, 550, 340}},
                    RoomCase{"Bottom", {laBottom, true, 3, 0, 0}, {50, 40, 550, 48}},
                    RoomCase{"OwnMargins", {laTop, true, 3, 7, 9}, {50, 112, 550, 340}},
                    RoomCase{"LeftOwnMargin", {laLeft, true, 3, 7, 9}, {207, 40, 550, 340}},
                    RoomCase{"GapOnlyWithoutResize", {laRight, false, 3, 0, 0}, {50, 40, 535, 340}},
                    RoomCase{"BottomGapOnly", {laBottom, false, 3, 0, 0}, {50, 40, 550, 328}}),
    [](const testing::TestParamInfo<RoomCase> &info) { return info.param.name; });

} // namespace
} // namespace kyr::legend_geometry
