// The horizontal line's points go up the vertical axis, so it draws each pixel row's points as one
// span: its picture must equal, pixel for pixel, the picture of every segment drawn on its own.
#include "support/line_image.h"

#include "chart/canvas/chart_pen.h"
#include "chart/types/point_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kyr::test {
namespace {

struct RowCase
{
    const char *name;
    double pointsPerRow;
    double noise; // pixels across
    int penWidth;
};

class HorizLineRowsTest : public testing::TestWithParam<RowCase>
{};

TEST_P(HorizLineRowsTest, RowSpansGiveThePixelsOfEverySegment)
{
    const RowCase &row = GetParam();
    PixelChart chart(200, 160);
    THorizLineSeries series;
    series.SetSeriesColor(clBlack);
    series.LinePen()->SetWidth(row.penWidth);
    series.SetParentChart(&chart);
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0, row.noise);
    // Up past both ends of the plot, so the line also enters and leaves it.
    for (double y = -5; y < 170; y += 1 / row.pointsPerRow)
        series.AddPoint(100 + 40 * std::sin(y / 23) + noise(random), y);
    for (const bool onPixmap : {false, true}) {
        SCOPED_TRACE(onPixmap ? "on a pixmap" : "on an image");
        chart.onPixmap = onPixmap;
        chart.Clear();
        chart.DrawSeries(series);
        const QImage reduced = chart.image;

        std::vector<QPoint> path;
        for (int i = std::max(series.VisibleFirst() - 1, 0); i <= series.VisibleLast(); ++i)
            path.emplace_back(series.PixelX(i), series.PixelY(i));
        chart.Clear();
        chart.DrawSegments(path, *series.LinePen());
        EXPECT_EQ(PixelDifferences(reduced, chart.image), "");
    }
    series.SetParentChart(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, HorizLineRowsTest,
                         testing::Values(RowCase{"ManyPerRow", 40, 6, 1}, RowCase{"FewPerRow", 2, 3, 1},
                                         RowCase{"Sparse", 0.2, 0, 1}, RowCase{"ManyPerRowTwoPixels", 40, 6, 2}),
                         [](const testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace kyr::test
