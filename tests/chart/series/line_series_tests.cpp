// The gallery's line series: segments in the colour of the point they lead to, gaps at null
// points, stairs, the outline under the line, markers, and what the mouse finds.
#include "support/line_image.h"

#include "chart/series/line_series.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kyr::test {
namespace {

// Shared setup for the line series tests: a series on a PixelChart, drawn in black.
class LineSeriesTest : public testing::Test
{
protected:
    LineSeriesTest()
    {
        series.SetParentChart(&chart);
        series.SetSeriesColor(clBlack);
    }

    // The series' picture against the pictures of the given paths, each segment on its own.
    std::string DifferenceFromPaths(const std::vector<std::vector<QPoint>> &paths)
    {
        chart.Clear();
        chart.DrawSeries(series);
        const QImage drawn = chart.image;
        chart.Clear();
        for (const auto &path : paths)
            chart.DrawSegments(path, *series.LinePen());
        return PixelDifferences(drawn, chart.image);
    }

    PixelChart chart;
    TLineSeries series;
};

TEST_F(LineSeriesTest, StartsWithHiddenMarkersAndAClickableLine)
{
    EXPECT_FALSE(series.Pointer()->Visible());
    EXPECT_TRUE(series.ClickableLine());
    EXPECT_FALSE(series.OutLine()->Visible());
    EXPECT_TRUE(series.ConnectsPoints());
    EXPECT_EQ(series.EditorFormName(), "TLineSeriesEditor");
    series.PrepareForGallery(1);
    EXPECT_TRUE(series.Stairs());
    series.PrepareForGallery(2);
    EXPECT_TRUE(series.Pointer()->Visible());
}

TEST_F(LineSeriesTest, CopyTakesStairsMarkersAndOutline)
{
    TLineSeries source;
    source.SetStairs(true);
    source.SetInvertedStairs(true);
    source.SetClickableLine(false);
    source.Pointer()->SetVisible(true);
    source.Pointer()->SetStyle(psCircle);
    source.Pointer()->SetHorizSize(7);
    source.OutLine()->SetVisible(true);
    source.OutLine()->SetColor(clRed);
    series.CopyFrom(source);
    EXPECT_TRUE(series.Stairs());
    EXPECT_TRUE(series.InvertedStairs());
    EXPECT_FALSE(series.ClickableLine());
    EXPECT_TRUE(series.Pointer()->Visible());
    EXPECT_EQ(series.Pointer()->Style(), psCircle);
    EXPECT_EQ(series.Pointer()->HorizSize(), 7);
    EXPECT_TRUE(series.OutLine()->Visible());
    EXPECT_EQ(series.OutLine()->Color(), clRed);
}

// The null point at x = 50 removes both of its segments, from 30 and to 70, and leaves two
// separate paths.
TEST_F(LineSeriesTest, NullPointsAreNeitherJoinedToNorFrom)
{
    series.AddPoint(10, 10);
    series.AddPoint(30, 30);
    series.AddNullPointXY(50, 0);
    series.AddPoint(70, 30);
    series.AddPoint(90, 10);
    EXPECT_EQ(DifferenceFromPaths({{{10, 10}, {30, 30}}, {{70, 30}, {90, 10}}}), "");
}

TEST_F(LineSeriesTest, EntersFromThePointBeforeTheFirstVisibleUnlessItIsNull)
{
    // With the axis starting at 45, the points land on pixels -25, -5, 15 and 35. Point 2 is the
    // first visible one, so the line enters from point 1 at -5.
    chart.bottom.minimum = 45;
    chart.bottom.maximum = 245;
    series.AddPoint(20, 80);
    series.AddPoint(40, 10);
    series.AddPoint(60, 50);
    series.AddPoint(80, 20);
    EXPECT_EQ(DifferenceFromPaths({{{-5, 10}, {15, 50}, {35, 20}}}), "");
    // Colouring point 1 clNone makes it count as null, so the entering segment from it vanishes.
    series.SetPointColor(1, clNone);
    EXPECT_EQ(DifferenceFromPaths({{{15, 50}, {35, 20}}}), "");
}

struct StairCase
{
    const char *name;
    bool stairs;
    bool inverted;
    std::vector<QPoint> path;
};

void PrintTo(const StairCase &c, std::ostream *os)
{
    *os << c.name;
}

class LineStairsTest : public LineSeriesTest, public testing::WithParamInterface<StairCase>
{};

// Plain stairs go across first and then up or down. Inverted stairs go up or down first. The
// inverted setting has no effect without stairs.
TEST_P(LineStairsTest, TurnsAtTheCornerOfTheStyle)
{
    const StairCase &c = GetParam();
    series.SetStairs(c.stairs);
    series.SetInvertedStairs(c.inverted);
    series.AddPoint(10, 10);
    series.AddPoint(50, 60);
    series.AddPoint(90, 30);
    EXPECT_EQ(DifferenceFromPaths({c.path}), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineStairsTest,
    testing::Values(StairCase{"Straight", false, false, {{10, 10}, {50, 60}, {90, 30}}},
                    StairCase{"Stairs", true, false, {{10, 10}, {50, 10}, {50, 60}, {90, 60}, {90, 30}}},
                    StairCase{"InvertedStairs", true, true, {{10, 10}, {10, 60}, {50, 60}, {50, 30}, {90, 30}}},
                    StairCase{"InvertedWithoutStairs", false, true, {{10, 10}, {50, 60}, {90, 30}}}),
    [](const testing::TestParamInfo<StairCase> &info) { return std::string(info.param.name); });

// The segment from x = 50 to x = 90 leads to the red point and is red. The next segment leads to a
// point without its own colour and is drawn in the series' black.
TEST_F(LineSeriesTest, SegmentTakesTheColourOfThePointItLeadsTo)
{
    series.AddPoint(10, 20);
    series.AddPoint(50, 20);
    series.AddPoint(90, 20, {}, clRed);
    series.AddPoint(130, 20);
    chart.DrawSeries(series);
    EXPECT_EQ(chart.image.pixelColor(30, 20), QColor(Qt::black));
    EXPECT_EQ(chart.image.pixelColor(70, 20), QColor(Qt::red));
    EXPECT_EQ(chart.image.pixelColor(110, 20), QColor(Qt::black));
}

TEST_F(LineSeriesTest, OutlineIsDrawnWiderUnderTheLine)
{
    series.OutLine()->SetVisible(true);
    series.OutLine()->SetColor(clRed);
    series.AddPoint(10, 50);
    series.AddPoint(150, 50);
    chart.DrawSeries(series);
    // Width 2 x 1 + 2 = 4 around row 50; the one-pixel line stays on top.
    EXPECT_EQ(chart.image.pixelColor(80, 50), QColor(Qt::black));
    EXPECT_EQ(chart.image.pixelColor(80, 49), QColor(Qt::red));
    EXPECT_EQ(chart.image.pixelColor(80, 51), QColor(Qt::red));
    // Row 54 lies outside the four-pixel band of the outline around row 50.
    EXPECT_EQ(chart.image.pixelColor(80, 54), QColor(Qt::white));
    EXPECT_EQ(series.LinePen()->Width(), 1) << "the pen is left as it was";
    EXPECT_EQ(series.SeriesColor(), clBlack);
}

// Markers fill with their point's colour and are framed with the pointer's black pen. The null
// point at (100, 0) gets no marker.
TEST_F(LineSeriesTest, MarkersSitOnTheirPointsInThePointsColour)
{
    series.Pointer()->SetVisible(true);
    series.AddPoint(20, 20);
    series.AddPoint(60, 80, {}, clBlue);
    series.AddNullPointXY(100, 0);
    chart.DrawSeries(series);
    EXPECT_EQ(chart.image.pixelColor(22, 22), QColor(Qt::black));
    EXPECT_EQ(chart.image.pixelColor(62, 78), QColor(Qt::blue));
    EXPECT_EQ(chart.image.pixelColor(60, 84), QColor(Qt::black)) << "outlined with the pointer's pen";
    EXPECT_EQ(chart.image.pixelColor(102, 2), QColor(Qt::white)) << "no marker on a null point";
}

struct PointerStyleCase
{
    TSeriesPointerStyle style;
    // inside is an offset covered by the figure's pixels; outside is an offset inside the marker's
    // box that the figure leaves white.
    QPoint inside; // offset from the centre that the figure covers
    QPoint outside; // offset within the box that it leaves alone
};

void PrintTo(const PointerStyleCase &c, std::ostream *os)
{
    *os << int(c.style);
}

class PointerStyleTest : public testing::TestWithParam<PointerStyleCase>
{};

TEST_P(PointerStyleTest, DrawsItsFigureAroundTheCentre)
{
    const PointerStyleCase &c = GetParam();
    // Each style is drawn alone on a 40 by 40 white image, centred at (20, 20) in red.
    PixelChart chart(40, 40);
    TSeriesPointer pointer;
    pointer.SetStyle(c.style);
    pointer.Pen()->SetColor(clRed);
    chart.Paint([&] { pointer.Draw(chart.canvas, 20, 20, clRed, 0); });
    EXPECT_EQ(chart.image.pixelColor(QPoint(20, 20) + c.inside), QColor(Qt::red));
    EXPECT_EQ(chart.image.pixelColor(QPoint(20, 20) + c.outside), QColor(Qt::white));
    // Six pixels right of the centre is beyond every figure at the pointer's default size.
    EXPECT_EQ(chart.image.pixelColor(26, 20), QColor(Qt::white)) << "within HorizSize";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PointerStyleTest,
    testing::Values(PointerStyleCase{psRectangle, {4, 4}, {5, 5}}, PointerStyleCase{psCircle, {3, 0}, {4, 4}},
                    PointerStyleCase{psTriangle, {0, 3}, {-4, -4}}, PointerStyleCase{psDownTriangle, {0, -3}, {-4, 4}},
                    PointerStyleCase{psDiamond, {2, 1}, {4, 4}}, PointerStyleCase{psCross, {4, 0}, {2, 2}},
                    PointerStyleCase{psDiagCross, {3, 3}, {3, 0}}, PointerStyleCase{psStar, {3, -3}, {1, 3}},
                    PointerStyleCase{psSmallDot, {0, 0}, {1, 0}}));

TEST_F(LineSeriesTest, MouseFindsMarkersAndClickableLines)
{
    series.AddPoint(20, 20);
    series.AddPoint(60, 20);
    series.AddNullPointXY(80, 0);
    series.AddPoint(100, 60);
    series.FindVisibleRange();
    EXPECT_EQ(series.HitTest(20, 20), 0);
    // Without markers, only the point's own pixel hits it; one or two pixels away finds nothing
    // off the line.
    EXPECT_EQ(series.HitTest(22, 21), -1) << "without markers only the point's pixel";
    EXPECT_EQ(series.HitTest(40, 20), 0) << "on the line";
    // The null point breaks the line, so points near the would-be segment from (60, 20) to (100,
    // 60) find nothing.
    EXPECT_EQ(series.HitTest(80, 40), -1) << "no line to the null point's neighbour";

    series.Pointer()->SetVisible(true);
    EXPECT_EQ(series.HitTest(22, 21), 0);
    series.SetClickableLine(false);
    EXPECT_EQ(series.HitTest(40, 20), -1);

    // With stairs, the step from (100, 60) to (140, 100) goes across at y = 60 and then up x =
    // 140. Both parts give index 3, the point where the stair starts.
    series.SetStairs(true);
    series.SetClickableLine(true);
    series.AddPoint(140, 100);
    series.FindVisibleRange();
    EXPECT_EQ(series.HitTest(120, 60), 3) << "along the stair";
    EXPECT_EQ(series.HitTest(140, 80), 3) << "up the stair";
}

TEST_F(LineSeriesTest, LegendShowsTheLineWithItsMarker)
{
    series.Pointer()->SetVisible(true);
    series.Pointer()->SetHorizSize(2);
    series.Pointer()->SetVertSize(2);
    series.SetSeriesColor(clGreen);
    // The legend rect has its centre at (25, 15). The green line crosses it, and a marker of size
    // 2 is framed in black two rows above, at row 13.
    chart.Paint([&] { series.DrawLegendSymbol(-1, TRect{10, 10, 40, 21}); });
    // clGreen is compared as the colour (0, 128, 0), not as Qt::green.
    EXPECT_EQ(chart.image.pixelColor(12, 15), QColor(0, 128, 0));
    EXPECT_EQ(chart.image.pixelColor(25, 13), QColor(Qt::black)) << "the marker's frame";
    EXPECT_EQ(chart.image.pixelColor(25, 12), QColor(Qt::white));
}

} // namespace
} // namespace kyr::test
