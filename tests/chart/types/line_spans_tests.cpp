// A plain line draws each pixel column's points as one span (the horizontal line, whose points go
// up the vertical axis: each pixel row's), taking a column's points at once from its extreme
// values where the axes keep the order of values. Its picture must equal, pixel for pixel, the
// picture of every segment drawn on its own.
#include "support/line_image.h"

#include "chart/canvas/chart_pen.h"
#include "chart/series/line_series.h"
#include "chart/types/point_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kyr::test {
namespace {

struct SpanCase
{
    const char *name;
    bool alongY; // the horizontal line
    double pointsPerPixel;
    double noise; // pixels across
    int penWidth;
};

void PrintTo(const SpanCase &c, std::ostream *os)
{
    *os << c.name;
}

class LineSpansTest : public testing::TestWithParam<SpanCase>
{
protected:
    LineSpansTest() : chart(200, 160)
    {
        const SpanCase &shape = GetParam();
        if (shape.alongY)
            series = std::make_unique<THorizLineSeries>();
        else
            series = std::make_unique<TLineSeries>();
        series->SetSeriesColor(clBlack);
        series->LinePen()->SetWidth(shape.penWidth);
        series->SetParentChart(&chart);
        std::mt19937 random(5);
        std::normal_distribution<double> noise(0, shape.noise);
        // Past both ends of the plot, so the line also enters and leaves it.
        for (double position = -5; position < 205; position += 1 / shape.pointsPerPixel) {
            const double value = 80 + 40 * std::sin(position / 23) + noise(random);
            if (shape.alongY)
                series->AddPoint(value, position);
            else
                series->AddPoint(position, value);
        }
    }
    ~LineSpansTest() override { series->SetParentChart(nullptr); }

    // The line through every visible point and the one before them.
    std::vector<QPoint> Path() const
    {
        std::vector<QPoint> path;
        for (int i = std::max(series->VisibleFirst() - 1, 0); i <= series->VisibleLast(); ++i)
            path.emplace_back(series->PixelX(i), series->PixelY(i));
        return path;
    }

    PixelChart chart;
    std::unique_ptr<TCustomSeries> series;
};

TEST_P(LineSpansTest, SpansGiveThePixelsOfEverySegment)
{
    for (const bool onPixmap : {false, true}) {
        for (const bool orderedAxes : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (onPixmap ? "on a pixmap" : "on an image") << (orderedAxes ? ", ordered axes" : ""));
            chart.onPixmap = onPixmap;
            chart.UseOrderedAxes(*series, orderedAxes);
            chart.Clear();
            chart.DrawSeries(*series);
            const QImage reduced = chart.image;
            chart.Clear();
            chart.DrawSegments(Path(), *series->LinePen());
            EXPECT_EQ(PixelDifferences(reduced, chart.image), "");
        }
    }
}

// On a page each chart pixel covers more than one device pixel: the line through each column's
// (or row's) extremes must still give the device pixels of the whole line.
TEST_P(LineSpansTest, OnAScaledPageTheLineKeepsItsShape)
{
    chart.logicalSize = chart.image.size();
    chart.image = QImage((QSizeF(chart.image.size()) * 2.5).toSize(), QImage::Format_RGB32);
    chart.UseOrderedAxes(*series, true);
    chart.Clear();
    chart.DrawSeries(*series);
    const QImage reduced = chart.image;
    chart.Clear();
    chart.DrawPolyline(Path(), *series->LinePen());
    EXPECT_EQ(PixelDifferences(reduced, chart.image), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineSpansTest,
    testing::Values(SpanCase{"LineManyPerColumn", false, 40, 6, 1}, SpanCase{"LineFewPerColumn", false, 2, 3, 1},
                    SpanCase{"LineSparse", false, 0.2, 0, 1}, SpanCase{"LineManyPerColumnTwoPixels", false, 40, 6, 2},
                    SpanCase{"HorizLineManyPerRow", true, 40, 6, 1}, SpanCase{"HorizLineFewPerRow", true, 2, 3, 1},
                    SpanCase{"HorizLineSparse", true, 0.2, 0, 1},
                    SpanCase{"HorizLineManyPerRowTwoPixels", true, 40, 6, 2}),
    [](const testing::TestParamInfo<SpanCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace kyr::test
