// What a fast line draws, where it stops, what it answers about points under the mouse,
// and how its pen and its colour follow each other.
#include "support/line_image.h"

#include "chart/canvas/view_3d_options.h"
#include "chart/series/fast_line_series.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace kyr::test {
namespace {

// Shared setup for the fast line tests: a series on a PixelChart, drawn in black so its pixels can
// be compared with black and white.
class FastLineTest : public testing::Test
{
protected:
    FastLineTest()
    {
        // The series needs its parent chart before any point is added or drawn.
        series.SetParentChart(&chart);
        series.SetSeriesColor(clBlack);
    }

    void AddPoints(std::span<const QPoint> points)
    {
        for (const QPoint &p : points)
            series.AddPoint(p.x(), p.y());
    }

    // The series' picture against the picture of the given segments.
    std::string DifferenceFromSegments(std::span<const QPoint> path)
    {
        // Both pictures start from a cleared image, so any difference comes from the series'
        // drawing alone.
        chart.Clear();
        chart.DrawSeries(series);
        const QImage drawn = chart.image;
        chart.Clear();
        // Each pair of neighbouring points is drawn as its own segment with the series' own pen,
        // so the expected picture tracks the pen's width and colour.
        chart.DrawSegments(path, *series.LinePen());
        return PixelDifferences(drawn, chart.image);
    }

    PixelChart chart;
    TFastLineSeries series;
};

TEST_F(FastLineTest, StartsAsALineThatNeedsTwoPoints)
{
    EXPECT_TRUE(series.ConnectsPoints());
    EXPECT_FALSE(series.SinglePointAllowed());
    EXPECT_TRUE(series.AutoRepaint());
    EXPECT_TRUE(series.DrawAllPoints());
    EXPECT_EQ(series.EditorFormName(), "TFastLineSeriesEditor");
    // The editor form name and the sub-gallery style names are compared as exact strings.
    EXPECT_EQ(series.SubGalleryStyles(), QStringList({"Normal", "Marks", "Dotted"}));
}

TEST_F(FastLineTest, GalleryStylesShowMarksOrDots)
{
    // Gallery style 1 turns the marks on and style 2 switches the pen to small dots.
    series.PrepareForGallery(1);
    EXPECT_TRUE(series.Marks()->Visible());
    EXPECT_FALSE(series.LinePen()->SmallDots());
    series.PrepareForGallery(2);
    EXPECT_TRUE(series.LinePen()->SmallDots());
}

// One drawing rule: points are added at x, y values and the expected path and last drawn point are
// given before the shift by the axis minimum.
struct DrawCase
{
    const char *name;
    std::vector<QPoint> points;
    double axisMinimum; // left edge of the plot, as a value
    bool drawAllPoints;
    std::vector<QPoint> segments; // the path the series must draw
    // The pixel the series reports as drawn last, as LastDrawnX and LastDrawnY, before the same
    // shift.
    QPoint lastDrawn;
};

// Makes gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const DrawCase &c, std::ostream *os)
{
    *os << c.name;
}

class FastLineDrawTest : public FastLineTest, public testing::WithParamInterface<DrawCase>
{};

TEST_P(FastLineDrawTest, DrawsThePathOfTheRule)
{
    const DrawCase &c = GetParam();
    // Every case runs four times, with plain and ordered axes and with pen widths 1 and 2. The
    // drawn path must not depend on either.
    for (const bool ordered : {false, true})
        for (const int width : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "width " << width << (ordered ? ", ordered axes" : ""));
            series.LinePen()->SetWidth(width);
            // The bottom axis spans exactly the image width in values. With minimum 45 a point at
            // x = 50 lands on pixel 5.
            chart.bottom.minimum = c.axisMinimum;
            chart.bottom.maximum = c.axisMinimum + chart.image.width();
            chart.UseOrderedAxes(series, ordered);
            series.SetDrawAllPoints(c.drawAllPoints);
            // The fixture is reused across the loop, so the previous run's points are cleared
            // before the case's points are added.
            series.ClearPoints();
            AddPoints(c.points);
            // The axis shifts pixels left by its minimum.
            std::vector<QPoint> expected = c.segments;
            for (QPoint &p : expected)
                p.rx() -= int(c.axisMinimum);
            EXPECT_EQ(DifferenceFromSegments(expected), "");
            // The last drawn point is shifted by the axis minimum just as the path is.
            EXPECT_EQ(QPoint(series.LastDrawnX(), series.LastDrawnY()), c.lastDrawn - QPoint(int(c.axisMinimum), 0));
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastLineDrawTest,
    testing::Values(
        DrawCase{"SinglePointDrawsNothing", {{40, 40}}, 0, true, {}, {40, 40}},
        DrawCase{"JoinsEveryPoint", {{10, 10}, {50, 90}, {90, 30}}, 0, true, {{10, 10}, {50, 90}, {90, 30}}, {90, 30}},
        // Points 0 to 9 at x = 0, 10, ... 90; the plot starts at 45, so point 5 is the
        // first visible one and the line starts at point 4.
        DrawCase{"EntersFromThePointBeforeTheFirstVisible",
                 {{0, 5}, {10, 80}, {20, 5}, {30, 80}, {40, 20}, {50, 60}, {60, 30}, {70, 90}, {80, 10}, {90, 50}},
                 45,
                 true,
                 {{40, 20}, {50, 60}, {60, 30}, {70, 90}, {80, 10}, {90, 50}},
                 {90, 50}},
        DrawCase{"SamePixelTwiceIsDrawnOnceAndJoinedFromTheFirst",
                 {{10, 20}, {10, 20}, {60, 70}},
                 0,
                 true,
                 {{10, 20}, {60, 70}},
                 {60, 70}},
        DrawCase{"OnlyTheFirstPointOfAColumnWithoutDrawAllPoints",
                 {{10, 5}, {10, 50}, {11, 7}},
                 0,
                 false,
                 {{10, 5}, {11, 7}},
                 {11, 7}},
        DrawCase{"LastDrawnStaysOnTheColumnsFirstPointWithoutDrawAllPoints",
                 {{10, 5}, {30, 50}, {30, 90}, {30, 60}},
                 0,
                 false,
                 {{10, 5}, {30, 50}},
                 {30, 50}},
        DrawCase{"ColumnWalkUpAndDown",
                 {{10, 50}, {20, 30}, {20, 70}, {20, 10}, {20, 40}, {21, 90}, {21, 20}, {40, 60}},
                 0,
                 true,
                 {{10, 50}, {20, 30}, {20, 70}, {20, 10}, {20, 40}, {21, 90}, {21, 20}, {40, 60}},
                 {40, 60}}),
    [](const testing::TestParamInfo<DrawCase> &info) { return std::string(info.param.name); });

// Unlike the line series, the fast line does not break at a null point. It joins the null point at
// its stored y of 0.
TEST_F(FastLineTest, NullPointIsJoinedAtItsStoredValue)
{
    series.AddPoint(10, 50);
    series.AddNullPointXY(50, 0);
    series.AddPoint(90, 50);
    const std::vector<QPoint> path{{10, 50}, {50, 0}, {90, 50}};
    EXPECT_EQ(DifferenceFromSegments(path), "");
}

// For dashed, dotted, xor, square-ended or wide pens, the reference is one DrawPolyline over the
// whole path, not separate segments. Dash patterns and joins must then carry on across the points.
TEST_F(FastLineTest, PensThatAreNotPlainSolidDrawThePathAsOneLine)
{
    const std::vector<QPoint> path{{10, 10}, {10, 60}, {10, 30}, {80, 100}, {81, 40}, {120, 40}};
    AddPoints(path);
    const auto dashed = [](TChartPen &pen) { pen.SetStyle(psDash); };
    const auto dotted = [](TChartPen &pen) { pen.SetSmallDots(true); };
    const auto xored = [](TChartPen &pen) { pen.SetMode(pmXor); };
    const auto squareEnds = [](TChartPen &pen) {
        pen.SetWidth(2);
        pen.SetEndStyle(esSquare);
    };
    const auto wide = [](TChartPen &pen) { pen.SetWidth(3); };
    // Each style is set up on a new red pen before it is handed to the series, so no setting leaks
    // from one style to the next.
    for (const auto &style : std::vector<std::function<void(TChartPen &)>>{dashed, dotted, xored, squareEnds, wide}) {
        TChartPen pen;
        pen.SetColor(clRed);
        style(pen);
        series.SetLinePen(&pen);
        chart.Clear();
        chart.DrawSeries(series);
        const QImage drawn = chart.image;
        chart.Clear();
        chart.DrawPolyline(path, *series.LinePen());
        EXPECT_EQ(PixelDifferences(drawn, chart.image), "");
    }
}

// With the pen hidden the image must stay pure white, but LastDrawn still has to end on the last
// point, (90, 20).
TEST_F(FastLineTest, HiddenPenDrawsNothingButStillWalksThePoints)
{
    series.LinePen()->SetVisible(false);
    AddPoints(std::vector<QPoint>{{10, 10}, {50, 50}, {90, 20}});
    QImage white(chart.image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    chart.DrawSeries(series);
    EXPECT_EQ(PixelDifferences(chart.image, white), "");
    EXPECT_EQ(QPoint(series.LastDrawnX(), series.LastDrawnY()), QPoint(90, 20));
}

// With AutoRepaint off, adding a point draws only the segment from the last drawn point onto the
// current surface. The test expects no OnAfterAdd call and no chart repaint.
TEST_F(FastLineTest, AutoRepaintOffDrawsTheNewSegmentAtOnceAndTellsNobody)
{
    int added = 0;
    series.OnAfterAdd = [&](TChartSeries &, int) { ++added; };
    series.AddPoint(10, 10);
    series.AddPoint(40, 40);
    EXPECT_EQ(added, 2);
    chart.DrawSeries(series);

    series.SetAutoRepaint(false);
    const int repaints = chart.repaints;
    chart.Clear();
    {
        QPainter painter(&chart.image);
        // A surface must be set for the immediate drawing, and it is cleared before the painter
        // goes out of scope.
        chart.canvas.SetSurface(&painter);
        series.AddPoint(80, 20);
        // (60, 30) is the midpoint of the new segment from (40, 40) to (80, 20), and the image was
        // cleared just before.
        EXPECT_EQ(chart.image.pixelColor(60, 30), QColor(Qt::black)) << "drawn before anything else";
        chart.canvas.SetSurface(nullptr);
    }
    EXPECT_EQ(added, 2);
    EXPECT_EQ(chart.repaints, repaints);
    const QImage drawn = chart.image;
    chart.Clear();
    chart.DrawSegments(std::vector<QPoint>{{40, 40}, {80, 20}}, *series.LinePen());
    EXPECT_EQ(PixelDifferences(drawn, chart.image), "");
    EXPECT_EQ(QPoint(series.LastDrawnX(), series.LastDrawnY()), QPoint(80, 20));
}

// The segment drawn at once must be clipped to the plot area, and an inactive series must draw
// nothing when a point is added.
TEST_F(FastLineTest, AutoRepaintOffStaysInsideThePlotAndOffWhenInactive)
{
    const TRect wholePicture = chart.plotArea;
    chart.plotArea = TRect{0, 0, 60, 120};
    series.SetAutoRepaint(false);
    series.AddPoint(40, 40);
    QPainter painter(&chart.image);
    chart.canvas.SetSurface(&painter);
    // The segment from (40, 40) to (100, 40) is cut at x = 60, so x = 50 is black and x = 70 stays
    // white.
    series.AddPoint(100, 40);
    // The whole plot area is restored first, so the white found at (105, 70) comes from the
    // inactive series and not from clipping.
    chart.plotArea = wholePicture;
    series.SetActive(false);
    series.AddPoint(110, 100);
    chart.canvas.SetSurface(nullptr);
    // The painter is ended before the image's pixels are read.
    painter.end();
    EXPECT_EQ(chart.image.pixelColor(50, 40), QColor(Qt::black));
    EXPECT_EQ(chart.image.pixelColor(70, 40), QColor(Qt::white));
    EXPECT_EQ(chart.image.pixelColor(105, 70), QColor(Qt::white));
}

struct HitCase
{
    const char *name;
    QPoint mouse;
    int index;
};

void PrintTo(const HitCase &c, std::ostream *os)
{
    *os << c.name;
}

// Four points in which the second and third share x = 30, giving a horizontal, a vertical and a
// diagonal segment.
class FastLineHitTest : public FastLineTest, public testing::WithParamInterface<HitCase>
{
protected:
    FastLineHitTest()
    {
        AddPoints(std::vector<QPoint>{{10, 10}, {30, 10}, {30, 50}, {70, 90}});
        // HitTest depends on the visible range; without this call it finds nothing, as the test
        // below shows.
        series.FindVisibleRange();
    }
};

TEST_P(FastLineHitTest, FindsThePointOrTheSegmentStartingThere)
{
    // A hit on a segment gives the index of the point the segment starts from. (30, 50) is both a
    // point and the end of segment 1, and the test expects 2.
    EXPECT_EQ(series.HitTest(GetParam().mouse.x(), GetParam().mouse.y()), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastLineHitTest,
    testing::Values(HitCase{"OnAPoint", {30, 50}, 2}, HitCase{"OnTheFirstPoint", {10, 10}, 0},
                    HitCase{"OnAHorizontalSegment", {20, 10}, 0}, HitCase{"OnAVerticalSegment", {30, 30}, 1},
                    HitCase{"OnADiagonalSegment", {50, 70}, 2}, HitCase{"JustOffTheDiagonal", {51, 69}, -1},
                    HitCase{"BeyondTheSegmentsEnd", {80, 100}, -1}, HitCase{"Elsewhere", {60, 20}, -1}),
    [](const testing::TestParamInfo<HitCase> &info) { return std::string(info.param.name); });

// HitTest returns -1 both before FindVisibleRange and when the axis, moved to 500 to 700, leaves
// no point in view.
TEST_F(FastLineTest, HitTestWithoutVisiblePointsFindsNothing)
{
    series.AddPoint(10, 10);
    series.AddPoint(20, 20);
    EXPECT_EQ(series.HitTest(10, 10), -1) << "no visible range yet";
    chart.bottom.minimum = 500;
    chart.bottom.maximum = 700;
    series.FindVisibleRange();
    EXPECT_EQ(series.HitTest(10, 10), -1);
}

TEST_F(FastLineTest, LegendSymbolIsALineOfThePenAcrossTheMiddle)
{
    series.LinePen()->SetWidth(2);
    series.LinePen()->SetColor(clBlue);
    QPainter painter(&chart.image);
    chart.canvas.SetSurface(&painter);
    // The rect spans rows 10 to 20, so a two-pixel pen across its middle covers rows 14 and 15.
    // Columns 20 to 59 are checked, up to but not including the right edge at 60.
    series.DrawLegendSymbol(-1, TRect{20, 10, 60, 21});
    chart.canvas.SetSurface(nullptr);
    painter.end();

    const QColor blue(Qt::blue);
    for (const int x : {20, 40, 59}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(chart.image.pixelColor(x, 14), blue);
        EXPECT_EQ(chart.image.pixelColor(x, 15), blue);
        EXPECT_EQ(chart.image.pixelColor(x, 13), QColor(Qt::white));
        EXPECT_EQ(chart.image.pixelColor(x, 16), QColor(Qt::white));
    }
}

// The series' depth band from 10 to 20 has its middle at 15. In the oblique view every point moves
// 15 right and 15 up, so (10, 40) becomes (25, 25).
TEST_F(FastLineTest, InThreeDimensionsTheLineLiesAtTheSeriesMiddleDepth)
{
    series.SetDepthBand(10, 20);
    AddPoints(std::vector<QPoint>{{10, 40}, {60, 90}, {100, 50}});
    TView3DOptions options; // oblique at 45 degrees: depth z moves a point z right and z up
    {
        QPainter painter(&chart.image);
        chart.canvas.BeginFrame(painter, &options, chart.plotArea, true);
        chart.canvas.SetProjectionCentre(40, chart.plotArea);
        series.FindVisibleRange();
        series.DrawVisiblePoints();
        // Hit testing works on projected pixels: (75, 75) is point 1 after projection, while its
        // flat position (60, 90) finds nothing.
        EXPECT_EQ(series.HitTest(75, 75), 1);
        EXPECT_EQ(series.HitTest(60, 90), -1);
        chart.canvas.EndFrame(painter, nullptr, QPoint(0, 0));
    }
    PixelChart flat;
    flat.DrawSegments(std::vector<QPoint>{{25, 25}, {75, 75}, {115, 35}}, *series.LinePen());
    EXPECT_EQ(PixelDifferences(chart.image, flat.image), "");
}

// Pen colour and series colour follow each other both ways. Setting a new pen also brings in that
// pen's width.
TEST_F(FastLineTest, PenColourAndSeriesColourFollowEachOther)
{
    series.LinePen()->SetColor(clBlue);
    EXPECT_EQ(series.SeriesColor(), clBlue);
    series.SetSeriesColor(clLime);
    EXPECT_EQ(series.LinePen()->Color(), clLime);

    TChartPen red;
    red.SetColor(clRed);
    red.SetWidth(3);
    series.SetLinePen(&red);
    EXPECT_EQ(series.SeriesColor(), clRed);
    EXPECT_EQ(series.LinePen()->Width(), 3);
}

// A width change alone leaves the colour at clDefault. Joining a chart then gives the series a
// palette colour, and the pen takes the same colour.
TEST_F(FastLineTest, PenChangesOtherThanColourLeaveAnUnsetColourForThePalette)
{
    TFastLineSeries fresh;
    fresh.LinePen()->SetWidth(2);
    EXPECT_EQ(fresh.SeriesColor(), clDefault);
    fresh.SetParentChart(&chart);
    EXPECT_NE(fresh.SeriesColor(), clDefault);
    EXPECT_EQ(fresh.LinePen()->Color(), fresh.SeriesColor());
}

// CopyFrom brings over AutoRepaint, DrawAllPoints, the colour, and the pen's colour and width.
TEST_F(FastLineTest, CopyTakesItsOwnSettingsAndThePen)
{
    TFastLineSeries source;
    source.SetAutoRepaint(false);
    source.SetDrawAllPoints(false);
    source.SetSeriesColor(clTeal);
    source.LinePen()->SetWidth(2);
    series.CopyFrom(source);
    EXPECT_FALSE(series.AutoRepaint());
    EXPECT_FALSE(series.DrawAllPoints());
    EXPECT_EQ(series.SeriesColor(), clTeal);
    EXPECT_EQ(series.LinePen()->Color(), clTeal);
    EXPECT_EQ(series.LinePen()->Width(), 2);
}

// DrawAllPoints already starts true, so setting it to true again causes no repaint. Only the
// change to false repaints once.
TEST_F(FastLineTest, DrawAllPointsRepaintsOnlyOnAChange)
{
    const int repaints = chart.repaints;
    series.SetDrawAllPoints(true);
    EXPECT_EQ(chart.repaints, repaints);
    series.SetDrawAllPoints(false);
    EXPECT_EQ(chart.repaints, repaints + 1);
}

} // namespace
} // namespace kyr::test
