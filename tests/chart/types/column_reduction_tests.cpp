// Bars and areas against axes that keep the order of values take each pixel column's points at
// once, from the column's extreme values. A noisy day drawn that way must set every pixel as the
// same day drawn point by point against plain axes.
#include "support/line_image.h"

#include "chart/canvas/chart_pen.h"
#include "chart/types/area_series.h"
#include "chart/types/series_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <random>

namespace kyr::test {
namespace {

// Points are pointsPerPixel per pixel along the position axis; below 1, as for AreaSparse, many
// columns get no point at all.
struct ColumnCase
{
    const char *name;
    QString galleryName;
    double pointsPerPixel;
    double nanShare; // values that are not numbers, drawn at pixel 0
    bool invertedValues;
};

std::ostream &operator<<(std::ostream &out, const ColumnCase &c)
{
    return out << c.name;
}

class ColumnReductionTest : public testing::TestWithParam<ColumnCase>
{
protected:
    QImage Draw(bool orderedAxes)
    {
        const ColumnCase &shape = GetParam();
        PixelChart chart(240, 140);
        // Exactly one axis is inverted, and invertedValues picks which; both drawings of a case
        // use the same axes.
        chart.left.inverted = !shape.invertedValues;
        chart.bottom.inverted = shape.invertedValues;
        chart.clip = TRect{1, 1, 239, 139};
        std::unique_ptr<TChartSeries> series
            = TSeriesRegistry::Instance().Find(TGalleryTab::Series, shape.galleryName)->CreateSeries();
        series->SetColorEachPoint(false);
        series->SetSeriesColor(clRed);
        // The area's line would hide where its fill ends.
        if (auto *area = qobject_cast<TAreaSeries *>(series.get()))
            area->LinePen()->SetVisible(false);
        series->SetParentChart(&chart);
        chart.UseOrderedAxes(*series, orderedAxes);
        // Fixed seeds give both calls of a case the very same points, so only the axes differ.
        std::mt19937 random(9);
        std::normal_distribution<double> noise(0, 6);
        std::uniform_real_distribution<double> unit(0, 1);
        // Series whose main value is not Y take their positions along Y, over the 140 pixel height
        // instead of the 240 pixel width.
        const bool alongY = !series->YIsMain();
        const double length = alongY ? 140 : 240;
        // Positions run from 3 before the picture to 3 past it, stepping 1 / pointsPerPixel: 40
        // points per pixel steps 0.025, about 9840 points over 246 pixels, while 0.3 steps about
        // 3.3 pixels.
        for (double position = -3; position < length + 3; position += 1 / shape.pointsPerPixel) {
            const double value
                = unit(random) < shape.nanShare ? std::nan("") : 50 + 30 * std::sin(position / 29) + noise(random);
            if (alongY)
                series->AddPoint(value, position);
            else
                series->AddPoint(position, value);
        }
        chart.DrawSeries(*series);
        // The series is detached before the series and the chart go out of scope.
        series->SetParentChart(nullptr);
        return chart.image;
    }
};

TEST_P(ColumnReductionTest, ColumnsGiveThePixelsOfEveryPoint)
{
    // An empty string means no pixel differs between the drawing against ordered axes and the one
    // against plain axes.
    EXPECT_EQ(PixelDifferences(Draw(true), Draw(false)), "");
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnReductionTest,
                         testing::Values(ColumnCase{"BarsManyPerColumn", "Bar", 40, 0, false},
                                         ColumnCase{"BarsFewPerColumn", "Bar", 1.5, 0, false},
                                         ColumnCase{"BarsWithValuesThatAreNotNumbers", "Bar", 20, 0.01, false},
                                         ColumnCase{"BarsInverted", "Bar", 20, 0, true},
                                         ColumnCase{"HorizBarsManyPerRow", "Horiz. Bar", 40, 0, false},
                                         ColumnCase{"HorizBarsInverted", "Horiz. Bar", 20, 0.01, true},
                                         ColumnCase{"AreaManyPerColumn", "Area", 40, 0, false},
                                         ColumnCase{"AreaFewPerColumn", "Area", 1.5, 0, false},
                                         ColumnCase{"AreaSparse", "Area", 0.3, 0, false},
                                         ColumnCase{"AreaWithValuesThatAreNotNumbers", "Area", 20, 0.01, false},
                                         ColumnCase{"AreaInverted", "Area", 20, 0, true}),
                         [](const testing::TestParamInfo<ColumnCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace kyr::test
