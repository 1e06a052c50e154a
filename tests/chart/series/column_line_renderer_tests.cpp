// The fast line draws each pixel column's points as one span: its pictures must equal, pixel
// for pixel, the pictures of every segment drawn on its own.
#include "support/line_image.h"

#include "chart/canvas/column_line_renderer.h"
#include "chart/canvas/column_polyline.h"
#include "chart/series/fast_line_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

namespace kyr::test {
namespace {

// The path the fast line's drawing rule gives: the segment entering from the point before
// the first visible one, then every visible point that does not land where the last drawn
// one did (with DrawAllPoints False: in the same column).
std::vector<QPoint> RulePath(const TFastLineSeries &series)
{
    const auto pixel = [&](int i) { return QPoint(series.PixelX(i), series.PixelY(i)); };
    std::vector<QPoint> path;
    const int first = series.VisibleFirst();
    if (first > 0)
        path.push_back(pixel(first - 1));
    path.push_back(pixel(first));
    QPoint drawn = pixel(first);
    for (int i = first + 1; i <= series.VisibleLast(); ++i) {
        const QPoint p = pixel(i);
        if (p.x() == drawn.x() && (!series.DrawAllPoints() || p.y() == drawn.y()))
            continue;
        path.push_back(p);
        drawn = p;
    }
    return path;
}

struct SeriesShape
{
    const char *name;
    int pointsPerColumn; // below 0: one point every -pointsPerColumn columns
    double noise; // pixels
    double nullShare; // share of null points (drawn at their value 0)
    double nanShare; // share of values that are not numbers (drawn at pixel 0)
    bool invertedX;
    bool invertedY;
    bool drawAllPoints;
    bool clipped;
};

void PrintTo(const SeriesShape &c, std::ostream *os)
{
    *os << c.name;
}

class ColumnLineEquivalenceTest : public testing::TestWithParam<SeriesShape>
{
protected:
    static constexpr int Width = 240;
    static constexpr int Height = 140;

    ColumnLineEquivalenceTest() : chart(Width, Height)
    {
        const SeriesShape &shape = GetParam();
        // Values run past both ends of the plot, so the line enters from the left and
        // leaves on the right; spikes reach above and below the picture.
        chart.bottom = FakeLinearAxis(true, 30, 30 + Width - 40, 20, Width - 20);
        chart.bottom.inverted = shape.invertedX;
        chart.left = FakeLinearAxis(false, -60, 60, 10, Height - 10);
        chart.left.inverted = shape.invertedY;
        chart.plotArea = TRect{20, 10, Width - 20, Height - 10};
        if (shape.clipped)
            chart.clip = TRect{21, 11, Width - 20, Height - 10};
        series.SetParentChart(&chart);
        series.SetDrawAllPoints(shape.drawAllPoints);
    }

    void Fill(unsigned seed)
    {
        const SeriesShape &shape = GetParam();
        std::mt19937 random(seed);
        std::normal_distribution<double> noise(0, shape.noise);
        std::uniform_real_distribution<double> unit(0, 1);
        const double step = shape.pointsPerColumn > 0 ? 1.0 / shape.pointsPerColumn : -shape.pointsPerColumn;
        series.ClearPoints();
        for (double x = 0; x < 30 + Width; x += step) {
            if (unit(random) < shape.nullShare) {
                series.AddNullPointXY(x, 0);
                continue;
            }
            if (unit(random) < shape.nanShare) {
                series.AddPoint(x, std::nan(""));
                continue;
            }
            const double trend = 35 * std::sin(x / 37.0);
            const double spike = unit(random) < 0.01 ? 90 * (unit(random) - 0.5) * 2 : 0;
            series.AddPoint(x, trend + noise(random) + spike);
        }
    }

    PixelChart chart;
    TFastLineSeries series;
};

TEST_P(ColumnLineEquivalenceTest, SpansGiveThePixelsOfEverySegment)
{
    for (const int width : {1, 2}) {
        series.LinePen()->SetWidth(width);
        for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            // Odd seeds draw on a pixmap, where Qt strokes the lines instead of the canvas;
            // seeds above 2 use axes that let the series find columns by searching.
            chart.onPixmap = seed % 2 == 1;
            chart.UseOrderedAxes(series, seed > 2);
            SCOPED_TRACE(testing::Message() << "width " << width << " seed " << seed);
            Fill(seed);
            chart.Clear();
            chart.DrawSeries(series);
            const QImage reduced = chart.image;
            ASSERT_GE(series.VisibleFirst(), 0);
            chart.Clear();
            chart.DrawSegments(RulePath(series), *series.LinePen());
            EXPECT_EQ(PixelDifferences(reduced, chart.image), "");
        }
    }
}

// On a page each chart pixel covers one or more device pixels: the line through each column's
// extremes must still give the device pixels of the whole line, thin or wide (on the screen, at
// scale 1, the wide pen takes that way too).
TEST_P(ColumnLineEquivalenceTest, OnAScaledPageTheLineKeepsItsShape)
{
    chart.logicalSize = QSize(Width, Height);
    for (const double scale : {3.0, 2.5, 1.5, 1.0}) {
        chart.image = QImage((QSizeF(Width, Height) * scale).toSize(), QImage::Format_RGB32);
        for (const int width : {1, 3}) {
            series.LinePen()->SetWidth(width);
            for (const unsigned seed : {1u, 2u, 3u}) {
                chart.UseOrderedAxes(series, seed > 1);
                SCOPED_TRACE(testing::Message() << "scale " << scale << " width " << width << " seed " << seed);
                Fill(seed);
                chart.Clear();
                chart.DrawSeries(series);
                const QImage reduced = chart.image;
                chart.Clear();
                chart.DrawPolyline(RulePath(series), *series.LinePen());
                EXPECT_EQ(PixelDifferences(reduced, chart.image), "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColumnLineEquivalenceTest,
    testing::Values(SeriesShape{"DenseNoisy", 12, 12, 0, 0, false, false, true, false},
                    SeriesShape{"DenseNoisyClipped", 12, 12, 0, 0, false, false, true, true},
                    SeriesShape{"DenseCalm", 9, 0.4, 0, 0, false, false, true, false},
                    SeriesShape{"FewPerColumn", 2, 6, 0, 0, false, false, true, true},
                    SeriesShape{"Sparse", -7, 20, 0, 0, false, false, true, false},
                    SeriesShape{"WithNullPoints", 6, 8, 0.05, 0, false, false, true, true},
                    SeriesShape{"WithValuesThatAreNotNumbers", 6, 8, 0, 0.01, false, false, true, true},
                    SeriesShape{"InvertedX", 10, 12, 0, 0, true, false, true, true},
                    SeriesShape{"InvertedY", 10, 12, 0, 0, false, true, true, false},
                    SeriesShape{"InvertedBoth", 4, 12, 0.02, 0, true, true, true, false},
                    SeriesShape{"FirstPointOfEachColumn", 12, 12, 0, 0, false, false, false, true},
                    SeriesShape{"FirstPointOfEachColumnInvertedX", 3, 12, 0, 0, true, false, false, false}),
    [](const testing::TestParamInfo<SeriesShape> &info) { return std::string(info.param.name); });

// Paths whose last column decides whether a thin line's end pixel is drawn.
struct PathCase
{
    const char *name;
    std::vector<QPoint> path;
};

void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.name;
}

class ColumnLinePathTest : public testing::TestWithParam<PathCase>
{};

TEST_P(ColumnLinePathTest, DrawsThePixelsOfEverySegment)
{
    using TSpans = TColumnLineRenderer::TSpans;
    for (const TSpans spans : {TSpans::InColumns, TSpans::InRows}) {
        // In rows, the same path with x and y swapped: its rows stand in for the columns.
        std::vector<QPoint> path = GetParam().path;
        if (spans == TSpans::InRows)
            std::transform(path.begin(), path.end(), path.begin(), [](QPoint p) { return p.transposed(); });
        for (const int width : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "width " << width << (spans == TSpans::InRows ? " in rows" : ""));
            TChartPen pen;
            pen.SetWidth(width);
            for (const bool onPixmap : {false, true}) {
                PixelChart chart(60, 60);
                chart.onPixmap = onPixmap;
                chart.DrawSegments(path, pen);
                const QImage expected = chart.image;

                chart.Clear();
                chart.Paint([&] {
                    chart.canvas.UsePen(pen);
                    const auto kind = TColumnLineRenderer::KindFor(pen, chart.canvas);
                    ASSERT_TRUE(kind.has_value());
                    TColumnLineRenderer renderer(chart.canvas, *kind, spans);
                    renderer.MoveTo(path.front().x(), path.front().y());
                    for (const QPoint &p : std::span(path).subspan(1))
                        renderer.LineTo(p.x(), p.y());
                    renderer.Finish();
                });
                EXPECT_EQ(PixelDifferences(chart.image, expected), "") << (onPixmap ? "on a pixmap" : "on an image");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ColumnLinePathTest,
    testing::Values(PathCase{"OnePoint", {{10, 10}}}, PathCase{"OneColumnDown", {{10, 10}, {10, 20}}},
                    PathCase{"OneColumnUpAndDown", {{10, 10}, {10, 5}, {10, 20}, {10, 12}}},
                    PathCase{"EndsBeyondTheEarlierRows", {{5, 5}, {10, 5}, {10, 2}, {10, 8}}},
                    PathCase{"EndsOnARowReachedBefore", {{5, 5}, {10, 5}, {10, 9}, {10, 2}, {10, 9}}},
                    PathCase{"EndsBelowTheEarlierRows", {{5, 30}, {10, 20}, {10, 25}, {10, 12}}},
                    PathCase{"LastColumnHasOnePoint", {{5, 5}, {5, 25}, {6, 3}}},
                    PathCase{"JumpsOverColumns", {{5, 5}, {5, 25}, {30, 3}, {30, 30}, {31, 20}}},
                    PathCase{"GoesLeft", {{40, 5}, {40, 25}, {39, 3}, {39, 30}, {38, 20}, {10, 10}}},
                    PathCase{"Flat", {{5, 20}, {6, 20}, {7, 21}, {8, 21}, {9, 20}}}),
    [](const testing::TestParamInfo<PathCase> &info) { return std::string(info.param.name); });

TEST(ColumnLineKind, OnlyPlainSolidPensOnAPixelSurface)
{
    PixelChart chart(20, 20);
    QPainter painter(&chart.image);
    chart.canvas.SetSurface(&painter);
    const auto kindOf = [&](const TChartPen &pen) {
        chart.canvas.UsePen(pen);
        return TColumnLineRenderer::KindFor(pen, chart.canvas);
    };
    TChartPen pen;
    EXPECT_EQ(kindOf(pen), TColumnLineRenderer::TLineKind::Thin);
    pen.SetWidth(2);
    EXPECT_EQ(kindOf(pen), TColumnLineRenderer::TLineKind::TwoPixelRound);
    pen.SetEndStyle(esFlat);
    EXPECT_EQ(kindOf(pen), std::nullopt);
    pen.SetEndStyle(esRound);
    pen.SetWidth(3);
    EXPECT_EQ(kindOf(pen), std::nullopt);
    pen.SetWidth(1);
    pen.SetStyle(psDot);
    EXPECT_EQ(kindOf(pen), std::nullopt);
    pen.SetStyle(psSolid);
    pen.SetSmallDots(true);
    EXPECT_EQ(kindOf(pen), std::nullopt);
    pen.SetSmallDots(false);
    pen.SetVisible(false);
    EXPECT_EQ(kindOf(pen), std::nullopt);
    pen.SetVisible(true);
    pen.SetMode(pmXor);
    EXPECT_EQ(kindOf(pen), std::nullopt);
    pen.SetMode(pmCopy);

    chart.canvas.SetScaledMapping(10, 10, 20, 20);
    EXPECT_EQ(kindOf(pen), std::nullopt) << "a scaled page";
    chart.canvas.RestoreMapping();
    chart.canvas.SetSurface(nullptr);
    EXPECT_EQ(kindOf(pen), std::nullopt) << "no surface";
}

// Off the pixel grid a line may go through its columns' extremes only where the reduced steps
// draw the same shape: dashes run along the whole length, a mixing mode sees the overlaps.
TEST(ColumnPolylineAllows, OnlyOpaqueSolidPensInThePlane)
{
    PixelChart chart(20, 20);
    QPainter painter(&chart.image);
    chart.canvas.SetSurface(&painter);
    chart.canvas.SetScaledMapping(10, 10, 20, 20);
    const auto allows = [&](const TChartPen &pen) {
        chart.canvas.UsePen(pen);
        return TColumnPolyline::Allows(pen, chart.canvas);
    };
    TChartPen pen;
    EXPECT_TRUE(allows(pen));
    pen.SetWidth(4);
    EXPECT_TRUE(allows(pen));
    pen.SetStyle(psDash);
    EXPECT_FALSE(allows(pen));
    pen.SetStyle(psSolid);
    pen.SetSmallDots(true);
    EXPECT_FALSE(allows(pen));
    pen.SetSmallDots(false);
    pen.SetMode(pmXor);
    EXPECT_FALSE(allows(pen));
    chart.canvas.RestoreMapping();
    chart.canvas.SetSurface(nullptr);
}

} // namespace
} // namespace kyr::test
