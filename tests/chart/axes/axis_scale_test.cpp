// Ranges from the series, pixel ends, series margins and the conversions between values and pixels.
#include "fake_axis_chart.h"

#include "chart/axes/axis_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kyr::test {
namespace {

// A series that keeps pixels free beyond its first and last value.
class MarginSeries : public TChartSeries
{
public:
    // Margins are whatever pairs the test stores in `horiz` and `vert`; TChartSeries uses these in
    // place of its own.
    TSeriesMargins HorizMargins() const override { return horiz; }
    TSeriesMargins VertMargins() const override { return vert; }
    TSeriesMargins horiz;
    TSeriesMargins vert;
};

// Margins are applied after ComputeRanges because they widen the ranges it produces.
class AxisScaleTest : public testing::Test
{
protected:
    // Ranges and pixel ends on the plot area as it is (no room taken).
    void Scale()
    {
        chart.axes.ComputeRanges();
        chart.axes.ApplySeriesMargins();
    }

    // The plot area is 400 pixels wide and 300 high: the bottom axis spans x 100..500 and the left
    // axis y 50..350.
    FakeAxisChart chart; // plot area (100, 50, 500, 350)
    TChartAxis &bottom = chart.axes.Bottom();
    TChartAxis &left = chart.axes.Left();
};

// A series with no points gives range 0..0 and zero pixels per unit. Every value then lands on the
// centre, (50 + 350) / 2 = 200, and no linear scale is offered.
TEST_F(AxisScaleTest, ChartWithoutPointsMapsEveryValueToTheCentre)
{
    chart.AddSeries();
    Scale();
    EXPECT_EQ(left.RangeMin(), 0);
    EXPECT_EQ(left.RangeMax(), 0);
    EXPECT_TRUE(left.RangeIsZero());
    EXPECT_EQ(left.PixelsPerUnit(), 0);
    EXPECT_EQ(left.PixelCenter(), 200);
    for (double value : {-1e9, 0.0, 3.0})
        EXPECT_EQ(left.ValueToPixel(value), 200);
    EXPECT_FALSE(left.LinearPixelScale()) << "no straight scale puts every value on one pixel";
}

TEST_F(AxisScaleTest, AutomaticRangeComesFromTheSeriesOnTheAxis)
{
    // With one point, both ends come from X = 3.
    chart.AddSeries({{3, 7}});
    Scale();
    EXPECT_EQ(bottom.Minimum(), 3) << "one point: minimum and maximum are its value";
    EXPECT_EQ(bottom.Maximum(), 3);

    chart.AddSeries({{-2, 1}, {10, 20}});
    TChartSeries &onRight = chart.AddSeries({{-50, -50}, {50, 50}});
    onRight.SetVertAxis(aRightAxis);
    // The bottom axis sees the X values of all three series, since changing the vertical axis
    // leaves a series on the bottom axis. The left axis sees Y values 7, 1, 2 and 20, giving
    // 1..20.
    Scale();
    EXPECT_EQ(bottom.RangeMin(), -50) << "both series use the bottom axis";
    EXPECT_EQ(bottom.RangeMax(), 50);
    EXPECT_EQ(left.RangeMin(), 1);
    EXPECT_EQ(left.RangeMax(), 20);
    EXPECT_EQ(left.Minimum(), 1) << "the range used reads back";
    EXPECT_EQ(chart.axes.Right().RangeMin(), -50);
}

// While an active series uses the left axis, the inactive wide one is ignored. Once all are
// inactive, every series counts again, giving -100..100.
TEST_F(AxisScaleTest, InactiveSeriesCountOnlyWhenNoActiveSeriesUsesTheAxis)
{
    TChartSeries &wide = chart.AddSeries({{-100, -100}, {100, 100}});
    chart.AddSeries({{1, 1}, {2, 2}});
    wide.SetActive(false);
    Scale();
    EXPECT_EQ(left.RangeMin(), 1);
    EXPECT_EQ(left.RangeMax(), 2);

    for (TChartSeries *series : chart.list)
        series->SetActive(false);
    Scale();
    EXPECT_EQ(left.RangeMin(), -100);
    EXPECT_EQ(left.RangeMax(), 100);
}

// The automatic minimum follows the data to -3. The fixed maximum 5 stays even though the data
// reaches 9.
TEST_F(AxisScaleTest, FixedEndsStayWhileTheOthersFollowTheSeries)
{
    chart.AddSeries({{0, -3}, {1, 9}});
    left.SetAutomaticMaximum(false);
    left.SetMaximum(5);
    Scale();
    EXPECT_EQ(left.RangeMin(), -3);
    EXPECT_EQ(left.RangeMax(), 5);
}

// The page range 20..24 replaces the data range 0..100 on the bottom axis only.
TEST_F(AxisScaleTest, PagedAxisTakesTheRangeOfThePage)
{
    chart.AddSeries({{0, 0}, {100, 1}});
    chart.pagedBottomRange = TAxisValueRange{20, 24};
    Scale();
    EXPECT_EQ(bottom.RangeMin(), 20);
    EXPECT_EQ(bottom.RangeMax(), 24);
}

// Bottom: start 10% of 400 gives 100 + 40 = 140, end 60% gives 100 + 240 = 340, size 200, centre
// 240. Left: 12.5% of 300 = 37.5, rounded to 38, so it starts at 88.
TEST_F(AxisScaleTest, PixelEndsFollowThePositionPercentages)
{
    chart.AddSeries({{0, 0}, {10, 10}});
    bottom.SetStartPosition(10);
    bottom.SetEndPosition(60);
    left.SetStartPosition(12.5); // 37.5 pixels: halves go to even
    Scale();
    EXPECT_EQ(bottom.PixelStart(), 140);
    EXPECT_EQ(bottom.PixelEnd(), 340);
    EXPECT_EQ(bottom.PixelSize(), 200);
    EXPECT_EQ(bottom.PixelCenter(), 240);
    EXPECT_EQ(left.PixelStart(), 50 + 38);
    EXPECT_EQ(left.PixelEnd(), 350);
}

TEST_F(AxisScaleTest, ValuesMapOntoTheAxisInItsDirection)
{
    chart.AddSeries({{0, 0}, {400, 300}});
    Scale();
    // At one pixel per unit on both axes: bottom 150 maps to 100 + 150 = 250, or to 500 - 150 =
    // 350 inverted. Left 1.5 maps to 348.5, which rounds to 348, while 0.5 maps to 349.5, which
    // rounds to 350. Values far off in either direction clamp to MaxPixelPos.
    const struct
    {
        const char *name;
        TChartAxis &axis;
        bool inverted;
        double value;
        int pixel;
    } cases[] = {
        {"bottom minimum", bottom, false, 0, 100},
        {"bottom maximum", bottom, false, 400, 500},
        {"bottom inside", bottom, false, 150, 250},
        {"bottom inverted", bottom, true, 150, 350},
        {"left maximum at the top", left, false, 300, 50},
        {"left minimum at the bottom", left, false, 0, 350},
        {"left inverted", left, true, 300, 350},
        {"left half pixel goes to even", left, false, 0.5, 350},
        {"left one and a half", left, false, 1.5, 348},
        {"far off is clamped", left, false, -1e300, MaxPixelPos},
        {"far off the other way", bottom, false, 1e300, MaxPixelPos},
    };
    for (const auto &c : cases) {
        c.axis.SetInverted(c.inverted);
        EXPECT_EQ(c.axis.ValueToPixel(c.value), c.pixel) << c.name;
        c.axis.SetInverted(false);
    }
    // The horizontal formula gives 50 + 100 = 150 on the left axis; the vertical one gives 350 -
    // 100 = 250.
    EXPECT_EQ(left.ValueToPixelX(100), 150) << "the horizontal formula on the vertical scale";
    EXPECT_EQ(left.ValueToPixelY(100), 250);
}

TEST_F(AxisScaleTest, StraightScalesKeepTheOrderOfValues)
{
    // Fast lines rely on this promise to find a pixel column's points by searching.
    chart.AddSeries({{0, 0}, {400, 300}});
    Scale();
    std::vector<double> values{-1e300, -5, 0, 0.5, 1.5, 299.5, 300, 1e300};
    for (int i = 0; i < 200; ++i)
        values.push_back(-50 + i * 2.37);
    std::sort(values.begin(), values.end());
    for (TChartAxis *axis : {&bottom, &left}) {
        for (bool inverted : {false, true}) {
            axis->SetInverted(inverted);
            ASSERT_TRUE(axis->PixelsFollowValueOrder());
            std::vector<int> pixels;
            for (double value : values)
                pixels.push_back(axis->ValueToPixel(value));
            // Pixels may run either way, since inverted and vertical axes decrease, but they must
            // never turn back. This includes the clamped extremes.
            EXPECT_TRUE(std::is_sorted(pixels.begin(), pixels.end()) || std::is_sorted(pixels.rbegin(), pixels.rend()))
                << (axis == &bottom ? "bottom" : "left") << (inverted ? " inverted" : "");
        }
        axis->SetInverted(false);
    }
    // A logarithmic axis withdraws the promise.
    left.SetLogarithmic(true);
    EXPECT_FALSE(left.PixelsFollowValueOrder());
}

TEST_F(AxisScaleTest, StraightScalesLendSeriesTheirOwnConversion)
{
    // Series convert many values through the scale taken once: it must give the axis's pixels.
    chart.AddSeries({{0, 0}, {400, 300}});
    Scale();
    // NaN, the clamped extremes and exact halves are included, because rounding and clamping are
    // where a separate conversion could drift from the axis's own.
    std::vector<double> values{-1e300, -5, 0, 0.5, 1.5, 2.5, 299.5, 300, 1e300, std::nan("")};
    for (int i = 0; i < 300; ++i)
        values.push_back(-50 + i * 1.37);
    for (TChartAxis *axis : {&bottom, &left}) {
        for (bool inverted : {false, true}) {
            axis->SetInverted(inverted);
            const std::optional<TLinearPixelScale> scale = axis->LinearPixelScale();
            ASSERT_TRUE(scale);
            for (double value : values)
                EXPECT_EQ(scale->Pixel(value), axis->ValueToPixel(value))
                    << (axis == &bottom ? "bottom " : "left ") << (inverted ? "inverted " : "") << value;
        }
        axis->SetInverted(false);
    }
    left.SetLogarithmic(true);
    EXPECT_FALSE(left.LinearPixelScale());
}

// These are inverses of the mappings above: bottom pixel 250 gives 150, left pixel 50 gives 300,
// and left pixel 350 gives 0, or 300 when inverted.
TEST_F(AxisScaleTest, PixelsMapBackToValues)
{
    chart.AddSeries({{0, 0}, {400, 300}});
    Scale();
    EXPECT_DOUBLE_EQ(bottom.PixelToValue(250), 150);
    EXPECT_DOUBLE_EQ(left.PixelToValue(50), 300);
    EXPECT_DOUBLE_EQ(left.PixelToValue(350), 0);
    left.SetInverted(true);
    EXPECT_DOUBLE_EQ(left.PixelToValue(350), 300);
    bottom.SetInverted(true);
    EXPECT_DOUBLE_EQ(bottom.PixelToValue(500), 0);
    EXPECT_EQ(bottom.ValueToPixelSize(100), 100);
    // A negative value length gives no pixels.
    EXPECT_EQ(bottom.ValueToPixelSize(-5), 0);

    chart.plotArea = {100, 50, 100, 350}; // no width at all
    // With zero width, only the bottom axis's span is recomputed, and every pixel reads back as 0.
    bottom.UpdatePixelSpan();
    EXPECT_EQ(bottom.PixelToValue(100), 0);
    EXPECT_EQ(bottom.PixelToValue(300), 0);
}

TEST_F(AxisScaleTest, LogarithmicAxisPlacesPowersEvenly)
{
    chart.AddSeries({{1, 1}, {1000, 1000}});
    Scale();
    bottom.SetLogarithmic(true);
    left.SetLogarithmic(true);
    bottom.SetLogarithmicBase(2); // only the labels care about the base
    // Scale runs again so the ranges are computed with the axes already logarithmic.
    Scale();
    // Values 1..1000 span three decades. The 400-pixel bottom axis gives 133.3 pixels each: 10
    // maps to 233 and 100 to 367. The 300-pixel left axis gives 100 each: 10 maps to 250. Zero and
    // negative values go to the start end.
    const struct
    {
        const char *name;
        TChartAxis &axis;
        bool inverted;
        double value;
        int pixel;
    } cases[] = {
        {"horizontal 1", bottom, false, 1, 100},         {"horizontal 10", bottom, false, 10, 233},
        {"horizontal 100", bottom, false, 100, 367},     {"horizontal 1000", bottom, false, 1000, 500},
        {"horizontal inverted", bottom, true, 10, 367},  {"vertical 10", left, false, 10, 250},
        {"vertical 1000 on top", left, false, 1000, 50}, {"vertical inverted", left, true, 1000, 350},
        {"zero at the start", bottom, false, 0, 100},    {"zero at the bottom", left, false, 0, 350},
        {"negative inverted", bottom, true, -1, 500},
    };
    for (const auto &c : cases) {
        c.axis.SetInverted(c.inverted);
        EXPECT_EQ(c.axis.ValueToPixel(c.value), c.pixel) << c.name;
        c.axis.SetInverted(false);
    }
    // Pixel 233 was rounded, so it maps back only to about 10.
    EXPECT_NEAR(bottom.PixelToValue(233), 10, 0.2);
    EXPECT_EQ(bottom.PixelToValue(100), 1);
    EXPECT_EQ(bottom.PixelToValue(500), 1000);
    EXPECT_EQ(left.PixelToValue(50), 1000);
    // A size of 10 spans one decade's width.
    EXPECT_EQ(bottom.ValueToPixelSize(10), 133);
}

TEST_F(AxisScaleTest, SeriesMarginsWidenAutomaticEnds)
{
    auto series = std::make_unique<MarginSeries>();
    series->horiz = {20, 40};
    series->vert = {30, 0};
    series->SetParentChart(&chart);
    series->AddPoint(0, 0);
    series->AddPoint(340, 240);
    Scale();
    // 20 pixels left of 0 and 40 right of 340, on 400 pixels: one pixel is one unit.
    EXPECT_DOUBLE_EQ(bottom.RangeMin(), -20);
    EXPECT_DOUBLE_EQ(bottom.RangeMax(), 380);
    EXPECT_EQ(bottom.ValueToPixel(0), 120);
    EXPECT_EQ(bottom.ValueToPixel(340), 460);
    EXPECT_EQ(bottom.Minimum(), 0) << "Minimum and Maximum stay";
    // 30 pixels above 240 on the vertical axis.
    EXPECT_EQ(left.ValueToPixel(240), 80);
    EXPECT_EQ(left.ValueToPixel(0), 350);

    bottom.SetAutomaticMinimum(false);
    left.SetAutomatic(false);
    Scale();
    // With the minimum fixed at 0, only the 40-pixel right margin applies: 340 units now cover 360
    // pixels.
    EXPECT_DOUBLE_EQ(bottom.RangeMin(), 0) << "a fixed end takes no margin";
    EXPECT_DOUBLE_EQ(bottom.RangeMax(), 340 + 40 * 340.0 / 360);
    // The fully fixed left axis keeps the 0..240 range read back from the first Scale, so 240 maps
    // to the top at 50.
    EXPECT_EQ(left.ValueToPixel(240), 50);
    // The series is not in `owned` and is destroyed at the end of this body, before the chart. It
    // must leave the chart's list first.
    series->SetParentChart(nullptr);
}

TEST_F(AxisScaleTest, MarginsLargerThanTheAxisLeaveTheRange)
{
    auto series = std::make_unique<MarginSeries>();
    series->horiz = {300, 300};
    series->SetParentChart(&chart);
    series->AddPoint(0, 0);
    series->AddPoint(10, 10);
    Scale();
    // The margins total 600 pixels on a 400-pixel axis, so the range stays at the data's 0..10.
    EXPECT_EQ(bottom.RangeMin(), 0);
    EXPECT_EQ(bottom.RangeMax(), 10);
    series->SetParentChart(nullptr);
}

TEST_F(AxisScaleTest, DateTimeDetectionFollowsTheFirstActiveSeriesOnTheAxis)
{
    TChartSeries &numeric = chart.AddSeries({{1, 1}});
    TChartSeries &dated = chart.AddSeries({{45000, 1}});
    dated.XValues()->SetDateTime(true);
    // The numeric series is first and active, so the bottom axis is not date-time. Once it is
    // inactive, the dated series decides.
    EXPECT_FALSE(bottom.DetectDateTime());
    numeric.SetActive(false);
    EXPECT_TRUE(bottom.DetectDateTime());
    EXPECT_TRUE(bottom.IsDateTimeAxis());
    EXPECT_FALSE(left.DetectDateTime()) << "the Y values are numbers";
    EXPECT_FALSE(chart.axes.Right().DetectDateTime()) << "no series on the right axis";
}

} // namespace
} // namespace kyr::test
