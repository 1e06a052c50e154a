// A series that asks for its positions' pixels one point at a time gets each point's own pixel,
// in whatever order it asks, whether the positions come in pixel columns (converted a column at a
// time) or not (converted one by one), and a value converted through the scale an axis lends gets
// the axis's own pixel.
#include "support/line_image.h"

#include "chart/series/axis_pixels.h"
#include "chart/series/column_pixels.h"
#include "chart/series/value_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

namespace kyr::test {
namespace {

struct PixelsCase
{
    const char *name;
    std::vector<double> positions;
};

class ColumnPixelsTest : public testing::TestWithParam<PixelsCase>
{
protected:
    // Each index's pixel as the axis converts it, against what TColumnPixels gives in `order`.
    void ExpectPixels(const TSeriesAxis &axis, const std::vector<int> &order)
    {
        TChartValueList positions(nullptr, "X");
        for (const double position : GetParam().positions)
            positions.InsertAt(positions.Count(), position);
        const int last = positions.Count() - 1;
        TColumnPixels pixels(axis, &axis, positions, 0, last);
        for (const int index : order)
            EXPECT_EQ(pixels.PixelAt(index), axis.ValueToPixel(positions.Value(index))) << "index " << index;
    }

    std::vector<std::vector<int>> Orders() const
    {
        std::vector<int> up(GetParam().positions.size());
        std::iota(up.begin(), up.end(), 0);
        const std::vector<int> down(up.rbegin(), up.rend());
        std::vector<int> shuffled = up;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
        return {up, down, shuffled};
    }
};

TEST_P(ColumnPixelsTest, GivesEachPointsOwnPixel)
{
    const OrderedFakeAxis ordered(true, 0, 100, 0, 100);
    const FakeLinearAxis plain(true, 0, 100, 0, 100);
    for (const std::vector<int> &order : Orders()) {
        ExpectPixels(ordered, order);
        ExpectPixels(plain, order);
    }
}

std::vector<double> Steps(double from, double step, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(from + i * step);
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ColumnPixelsTest,
    testing::Values(PixelsCase{"onePoint", {4}}, PixelsCase{"manyToAPixel", Steps(2, 0.013, 700)},
                    PixelsCase{"aPixelEach", Steps(0, 1, 60)}, PixelsCase{"gapsBetweenColumns", Steps(1, 2.6, 30)},
                    PixelsCase{"columnsOfUnevenLength", {1, 1, 1, 1.2, 2, 5, 5.1, 5.2, 5.3, 5.4, 5.45, 9, 9.4}},
                    PixelsCase{"turningBack", {3, 2, 1, 1.1, 7, 0.5}}),
    [](const testing::TestParamInfo<PixelsCase> &info) { return info.param.name; });

// An ordered axis that, for now, converts otherwise than a straight scale (as a logarithmic one
// does) lends no scale: its values must go through its own conversion.
class CurvedFakeAxis : public OrderedFakeAxis
{
public:
    using OrderedFakeAxis::OrderedFakeAxis;
    int ValueToPixel(double value) const override { return int(std::lround(std::sqrt(std::max(value, 0.0)) * 10)); }
    std::optional<TLinearPixelScale> LinearPixelScale() const override { return std::nullopt; }
};

TEST(AxisPixelsTest, GivesTheAxisOwnPixels)
{
    OrderedFakeAxis straightInverted(false, -3, 7, 20, 180);
    straightInverted.inverted = true;
    const CurvedFakeAxis curved(true, 0, 100, 0, 100);
    for (const TSeriesAxis *axis : std::initializer_list<const TSeriesAxis *>{&straightInverted, &curved}) {
        const TAxisPixels pixels(*axis);
        for (const double value : {-5.0, -3.0, 0.0, 0.25, 1.5, 6.99, 7.0, 50.0, 1e300, std::nan("")})
            EXPECT_EQ(pixels.Pixel(value), axis->ValueToPixel(value)) << value;
    }
}

} // namespace
} // namespace kyr::test
