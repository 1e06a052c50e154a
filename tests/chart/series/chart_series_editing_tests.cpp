// Editing one value of a point, as the data grid does, and the sample points of the base series.
#include "support/fake_series_chart.h"

#include "chart/series/chart_exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace kyr::test {
namespace {

class PointEditTest : public testing::Test
{
protected:
    // Points at x 1 to 4 with y 10 to 40 and labels a to d. Points 1 and 3 have their own colours,
    // blue and lime.
    PointEditTest()
    {
        series.SetParentChart(&chart);
        series.AddPoint(1, 10, "a");
        series.AddPoint(2, 20, "b", clBlue);
        series.AddPoint(3, 30, "c");
        series.AddPoint(4, 40, "d", clLime);
    }

    // Copies a value list into a vector so whole lists can be compared in one check.
    std::vector<double> Values(const TChartValueList &list) const
    {
        std::vector<double> values;
        for (int i = 0; i < list.Count(); ++i)
            values.push_back(list.Value(i));
        return values;
    }

    FakeSeriesChart chart;
    TChartSeries series;
};

// SetPointValue returns the point's new index. X 3.5 passes x 3, so point 1 moves to index 2,
// taking y 20, "b" and blue with it. Setting x 0 then moves it to the front, and x 9 sends point 0
// to the end, where Highest follows.
TEST_F(PointEditTest, NewXMovesThePointWithItsYColourAndLabelToItsPlaceInTheOrder)
{
    const int repaints = chart.repaints;
    EXPECT_EQ(series.SetPointValue(*series.XValues(), 1, 3.5), 2);

    EXPECT_EQ(Values(*series.XValues()), (std::vector<double>{1, 3, 3.5, 4}));
    EXPECT_EQ(Values(*series.YValues()), (std::vector<double>{10, 30, 20, 40}));
    EXPECT_EQ(series.PointLabel(1), "c");
    EXPECT_EQ(series.PointLabel(2), "b");
    EXPECT_EQ(series.PointColor(2), clBlue);
    EXPECT_EQ(series.PointColor(1), series.SeriesColor());
    EXPECT_EQ(series.PointColor(3), clLime);
    EXPECT_GT(chart.repaints, repaints);

    // To the front, and to the end.
    EXPECT_EQ(series.SetPointValue(*series.XValues(), 2, 0), 0);
    EXPECT_EQ(series.SetPointValue(*series.XValues(), 0, 9), 3);
    EXPECT_EQ(Values(*series.XValues()), (std::vector<double>{1, 3, 4, 9}));
    EXPECT_EQ(series.PointLabel(3), "b");
    EXPECT_EQ(series.XValues()->Highest(), 9);
}

// The Y list keeps no order, so a new Y stays at its index while Highest still rises to 99.
TEST_F(PointEditTest, NewValueOfAnUnorderedListStaysAtItsIndex)
{
    EXPECT_EQ(series.SetPointValue(*series.YValues(), 0, 99), 0);
    EXPECT_EQ(Values(*series.YValues()), (std::vector<double>{99, 20, 30, 40}));
    EXPECT_EQ(series.YValues()->Highest(), 99);
    EXPECT_EQ(series.PointLabel(0), "a");
}

// The copy reads this series as its source. After x 5 moves point (1, 10) to the end, the copy
// shows it at index 3.
TEST_F(PointEditTest, DependentSeriesFollowAnEdit)
{
    TChartSeries copy;
    copy.SetParentChart(&chart);
    copy.SetDataSource(&series);
    series.SetPointValue(*series.XValues(), 0, 5);
    ASSERT_EQ(copy.PointCount(), 4);
    EXPECT_EQ(copy.XValue(3), 5);
    EXPECT_EQ(copy.YValue(3), 10);
}

// Both -1 and 4, the point count, are out of range. Each throws a ChartException and leaves the
// values as they were.
TEST_F(PointEditTest, IndexOutsideThePointsIsRefused)
{
    for (int index : {-1, 4}) {
        EXPECT_THROW(series.SetPointValue(*series.YValues(), index, 1), ChartException);
    }
    EXPECT_EQ(Values(*series.YValues()), (std::vector<double>{10, 20, 30, 40}));
}

// 25 sample points replace the four, with x running 0 to 24 and no labels. A count of -1 throws
// with this exact message and keeps the 25 points.
TEST_F(PointEditTest, SampleValuesReplaceThePointsAndANegativeCountIsRefused)
{
    series.FillSampleValues(25);
    EXPECT_EQ(series.PointCount(), 25);
    EXPECT_EQ(series.XValue(24), 24);
    EXPECT_EQ(series.PointLabel(0), QString());

    try {
        series.FillSampleValues(-1);
        FAIL();
    } catch (const ChartException &error) {
        EXPECT_STREQ(error.what(), "FillSampleValues NumValues must be > 0");
    }
    EXPECT_EQ(series.PointCount(), 25);
}

} // namespace
} // namespace kyr::test
