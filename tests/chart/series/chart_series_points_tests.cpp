/*
 * Tests how a base series stores its points: ordered insertion by X, deletion, per-point colours
 * and labels, null points, sorting and clearing. They also check the events and repaints each
 * change sends to a fake chart. PointsOf with the IsPoint matcher turns a series into (x, y) pairs
 * for gMock checks, and SeriesTest attaches each test's series to a fresh chart. The chart's log
 * and repaint counter show the order of OnBeforeAdd, OnAfterAdd and repaints, and show that
 * batches and inactive series hold them back.
 */
#include "support/fake_series_chart.h"

#include "chart/series/chart_exception.h"
#include "chart/series/series_palette.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kyr::test {
namespace {

// One (x, y) pair read from the same index of the X and Y lists.
struct Point
{
    double x;
    double y;
};

std::vector<Point> PointsOf(const TChartSeries &series)
{
    std::vector<Point> points;
    for (int i = 0; i < series.PointCount(); ++i)
        points.push_back({series.XValue(i), series.YValue(i)});
    return points;
}

// Exact comparison, since the tests check values they stored themselves.
MATCHER_P2(IsPoint, x, y, "")
{
    return arg.x == x && arg.y == y;
}

class SeriesTest : public testing::Test
{
protected:
    SeriesTest() { series.SetParentChart(&chart); }

    FakeSeriesChart chart;
    TChartSeries series;
};

// AddPoint returns the index the X order gives. 20 goes between 10 and 30, giving 1, and 5 goes
// first, giving 0. A second 20 goes after the equal one: in 5, 10, 20, 30 that is index 3.
TEST_F(SeriesTest, AddPointKeepsXOrderAndPutsYAtTheSameIndex)
{
    EXPECT_EQ(series.AddPoint(10, 1), 0);
    EXPECT_EQ(series.AddPoint(30, 3), 1);
    EXPECT_EQ(series.AddPoint(20, 2), 1);
    EXPECT_EQ(series.AddPoint(5, 0.5), 0);
    EXPECT_EQ(series.AddPoint(20, 2.5), 3); // after the equal X
    EXPECT_THAT(
        PointsOf(series),
        testing::ElementsAre(IsPoint(5, 0.5), IsPoint(10, 1), IsPoint(20, 2), IsPoint(20, 2.5), IsPoint(30, 3)));
}

// Points added without a colour or label leave the series with no colour store, even after a
// delete. Reading falls back to an empty label and the series colour.
TEST_F(SeriesTest, PlainPointsAllocateNoColoursOrLabels)
{
    for (int i = 0; i < 100; ++i)
        series.AddPoint(i, i % 7);
    series.DeletePoint(0);
    EXPECT_FALSE(series.HasPointColors());
    EXPECT_EQ(series.PointLabel(5), QString());
    EXPECT_EQ(series.PointColor(5), series.SeriesColor());
}

// One refused delete: how many points the series has, the index asked for, and the exact error
// message.
struct DeleteCase
{
    int points;
    int index;
    const char *message;
};

class DeletePointErrorTest : public SeriesTest, public testing::WithParamInterface<DeleteCase>
{};

// The message names the bad index and the valid range 0 to count - 1, which reads "0 to -1" on an
// empty series. The point count must not change.
TEST_P(DeletePointErrorTest, NamesTheIndexAndTheHighestValidIndex)
{
    const DeleteCase &c = GetParam();
    for (int i = 0; i < c.points; ++i)
        series.AddPoint(i, i);
    try {
        series.DeletePoint(c.index);
        FAIL() << "no error";
    } catch (const ChartException &error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(series.PointCount(), c.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeletePointErrorTest,
                         testing::Values(DeleteCase{3, 3, "Series Delete: ValueIndex 3 out of bounds (0 to 2)."},
                                         DeleteCase{3, 7, "Series Delete: ValueIndex 7 out of bounds (0 to 2)."},
                                         DeleteCase{0, 0, "Series Delete: ValueIndex 0 out of bounds (0 to -1)."},
                                         DeleteCase{3, -1, "Series Delete: ValueIndex -1 out of bounds (0 to 2)."}));

// Colours and labels shift down with the values, and the lowest Y moves from 10 to 20 once point 0
// is gone.
TEST_F(SeriesTest, DeletePointRemovesValuesColoursAndLabels)
{
    series.AddPoint(1, 10, "a");
    series.AddPoint(2, 20, "", clBlue);
    series.AddPoint(3, 30, "c");
    series.DeletePoint(0);
    EXPECT_THAT(PointsOf(series), testing::ElementsAre(IsPoint(2, 20), IsPoint(3, 30)));
    EXPECT_EQ(series.PointColor(0), clBlue);
    EXPECT_EQ(series.PointLabel(0), "");
    EXPECT_EQ(series.PointLabel(1), "c");
    EXPECT_EQ(series.LowestY(), 20);
}

// The first own colour creates per-point colours. Point (1.5, 9) is inserted at index 2, and the
// others keep the red series colour. With ColorEachPoint on, points without their own colour take
// DefaultSeriesColor of their index, while the blue one stays.
TEST_F(SeriesTest, FirstOwnColourCreatesPointColoursAndOthersKeepTheSeriesColour)
{
    series.SetSeriesColor(clRed);
    for (int i = 0; i < 3; ++i)
        series.AddPoint(i, i);
    EXPECT_FALSE(series.HasPointColors());
    series.AddPoint(1.5, 9, "", clBlue);
    EXPECT_TRUE(series.HasPointColors());
    EXPECT_EQ(series.PointColor(0), clRed);
    EXPECT_EQ(series.PointColor(1), clRed);
    EXPECT_EQ(series.PointColor(2), clBlue);
    EXPECT_EQ(series.PointColor(3), clRed);

    series.SetColorEachPoint(true);
    EXPECT_EQ(series.PointColor(0), DefaultSeriesColor(0));
    EXPECT_EQ(series.PointColor(3), DefaultSeriesColor(3));
    EXPECT_EQ(series.PointColor(2), clBlue);
}

// clDefault creates no colour store. Turning ColorEachPoint off drops the stored colours when no
// null point is present. With a null point present, its null state survives the switch.
TEST_F(SeriesTest, SetPointColorAndColorEachPointOff)
{
    series.AddPoint(0, 0);
    series.AddPoint(1, 1);
    series.SetPointColor(0, clDefault);
    EXPECT_FALSE(series.HasPointColors());
    series.SetColorEachPoint(true);
    series.SetPointColor(1, clLime);
    EXPECT_EQ(series.PointColor(1), clLime);
    series.SetColorEachPoint(false);
    EXPECT_FALSE(series.HasPointColors()); // no null point kept them

    series.SetColorEachPoint(true);
    series.AddNullPoint();
    series.SetColorEachPoint(false);
    EXPECT_TRUE(series.IsNullPoint(2));
}

// Null points are flagged apart from their values. AddNullPoint takes the point count as X, here
// 1, with Y 0, while AddNullPointXY keeps the given coordinates.
TEST_F(SeriesTest, NullPointsAreMarkedByColourNone)
{
    series.AddPoint(0, 5);
    EXPECT_EQ(series.AddNullPoint("gap"), 1);
    EXPECT_EQ(series.AddNullPointXY(7, 3), 2);
    EXPECT_FALSE(series.IsNullPoint(0));
    EXPECT_TRUE(series.IsNullPoint(1));
    EXPECT_TRUE(series.IsNullPoint(2));
    EXPECT_THAT(PointsOf(series), testing::ElementsAre(IsPoint(0, 5), IsPoint(1, 0), IsPoint(7, 3)));
    EXPECT_EQ(series.PointLabel(1), "gap");
}

// A label on a later point pads the earlier ones with "". A label at index 6, beyond the four
// points, is taken without an error.
TEST_F(SeriesTest, LabelsArePaddedAndFollowTheirPoints)
{
    series.AddPoint(0, 0);
    series.AddPoint(1, 1);
    series.AddPoint(3, 3, "three");
    series.AddPoint(2, 2, "two");
    EXPECT_EQ(series.PointLabel(0), "");
    EXPECT_EQ(series.PointLabel(2), "two");
    EXPECT_EQ(series.PointLabel(3), "three");

    series.SetPointLabel(6, "far"); // beyond the points: kept for later
    series.SetPointLabel(3, "");
    EXPECT_EQ(series.PointLabel(3), "");
    series.SetPointLabel(0, "zero");
    EXPECT_EQ(series.PointLabel(0), "zero");
}

// With loNone, points stay in the order they were added. SortItems after switching to ascending
// order moves labels and colours with their values.
TEST_F(SeriesTest, SortingByXMovesColoursAndLabelsWithTheirPoints)
{
    series.XValues()->SetOrder(loNone);
    series.AddPoint(3, 30, "c", clBlue);
    series.AddPoint(1, 10, "a");
    series.AddPoint(2, 20, "b", clLime);
    series.XValues()->SetOrder(loAscending);
    series.XValues()->SortItems();
    EXPECT_THAT(PointsOf(series), testing::ElementsAre(IsPoint(1, 10), IsPoint(2, 20), IsPoint(3, 30)));
    EXPECT_EQ(series.PointLabel(0), "a");
    EXPECT_EQ(series.PointLabel(1), "b");
    EXPECT_EQ(series.PointLabel(2), "c");
    EXPECT_EQ(series.PointColor(1), clLime);
    EXPECT_EQ(series.PointColor(2), clBlue);
    EXPECT_EQ(series.PointColor(0), series.SeriesColor());
}

// ClearPoints fires OnClearValues once with the series itself as sender. It sets the extremes and
// sums to 0, drops the colours, and frees the X list's storage.
TEST_F(SeriesTest, ClearPointsResetsEverythingAndTellsOnce)
{
    int clears = 0;
    series.OnClearValues = [&](TChartSeries &sender) {
        EXPECT_EQ(&sender, &series);
        ++clears;
    };
    series.AddPoint(1, -4, "x", clBlue);
    series.AddPoint(2, 8);
    series.ClearPoints();
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(series.PointCount(), 0);
    EXPECT_EQ(series.LowestY(), 0);
    EXPECT_EQ(series.HighestY(), 0);
    EXPECT_EQ(series.LowestX(), 0);
    EXPECT_EQ(series.HighestX(), 0);
    EXPECT_EQ(series.YValues()->Sum(), 0);
    EXPECT_EQ(series.YValues()->AbsSum(), 0);
    EXPECT_FALSE(series.HasPointColors());
    EXPECT_EQ(series.XValues()->Capacity(), 0);
}

// OnBeforeAdd sees the staged values through PendingValue before the point is stored. Returning
// false makes AddPoint return -1 with nothing stored, no colour store, no OnAfterAdd and no
// repaint.
TEST_F(SeriesTest, RefusedPointChangesNothing)
{
    series.AddPoint(1, 1);
    double stagedX = 0;
    double stagedY = 0;
    series.OnBeforeAdd = [&](TChartSeries &sender) {
        stagedX = sender.XValues()->PendingValue();
        stagedY = sender.YValues()->PendingValue();
        return stagedY >= 0;
    };
    bool added = false;
    series.OnAfterAdd = [&](TChartSeries &, int) { added = true; };
    const int repaints = chart.repaints;

    EXPECT_EQ(series.AddPoint(0.5, -3, "no", clBlue), -1);
    EXPECT_EQ(stagedX, 0.5);
    EXPECT_EQ(stagedY, -3);
    EXPECT_FALSE(added);
    EXPECT_EQ(series.PointCount(), 1);
    EXPECT_FALSE(series.HasPointColors());
    EXPECT_EQ(chart.repaints, repaints);

    EXPECT_EQ(series.AddPoint(0.5, 3), 0);
    EXPECT_TRUE(added);
}

// Each add logs "before", then "after" with the new index and count, then "repaint". The second
// point, x 2, goes in at index 0. A delete sends only a repaint.
TEST_F(SeriesTest, AddAnnouncesInOrderAndDeleteOnlyRepaints)
{
    series.OnBeforeAdd = [&](TChartSeries &) {
        chart.log.emplace_back("before");
        return true;
    };
    series.OnAfterAdd = [&](TChartSeries &sender, int index) {
        chart.log.push_back("after " + std::to_string(index) + " count " + std::to_string(sender.PointCount()));
    };
    chart.log.clear();
    series.AddPoint(5, 1);
    series.AddPoint(2, 1);
    series.DeletePoint(1);
    EXPECT_THAT(chart.log,
                testing::ElementsAre("before", "after 0 count 1", "repaint", "before", "after 0 count 2", "repaint",
                                     "repaint"));
}

// An inactive series still stores and removes points but never asks the chart to repaint.
TEST_F(SeriesTest, InactiveSeriesTakesPointsWithoutRepainting)
{
    series.SetActive(false);
    const int repaints = chart.repaints;
    series.AddPoint(1, 1);
    series.AddPoint(2, 2);
    series.DeletePoint(0);
    series.ClearPoints();
    EXPECT_EQ(chart.repaints, repaints);
    series.AddPoint(3, 3);
    EXPECT_EQ(series.PointCount(), 1);
}

// Nested batches send nothing until the outermost EndBatch, which sends one seDataRefreshed event
// and one repaint. OnAfterAdd is never called for batched points, and the extra EndBatch leaves
// the depth at 0.
TEST_F(SeriesTest, BatchSuppressesPerPointWorkUntilTheOutermostEnd)
{
    int afterAdds = 0;
    series.OnAfterAdd = [&](TChartSeries &, int) { ++afterAdds; };
    chart.log.clear();
    series.BeginBatch();
    series.BeginBatch();
    for (int i = 0; i < 5; ++i)
        series.AddPoint(i, i);
    series.EndBatch();
    EXPECT_TRUE(chart.log.empty());
    series.EndBatch();
    series.EndBatch(); // unbalanced: ignored
    EXPECT_EQ(afterAdds, 0);
    EXPECT_EQ(series.PointCount(), 5);
    EXPECT_THAT(chart.log, testing::ElementsAre("event " + std::to_string(seDataRefreshed), "repaint"));
    EXPECT_EQ(series.UpdateDepth(), 0);
}

// AddSequential uses the current point count as X, so the points get x 0 and 1.
TEST_F(SeriesTest, SequentialPointsAreNumberedByCount)
{
    EXPECT_EQ(series.AddSequential(4.5), 0);
    EXPECT_EQ(series.AddSequential(6.5, "b"), 1);
    EXPECT_THAT(PointsOf(series), testing::ElementsAre(IsPoint(0, 4.5), IsPoint(1, 6.5)));
}

// X steps by one second in day units. Once the count passes 86400, the oldest point is deleted, so
// after 86450 ticks the first point left is tick 50. The Y range 0 to 9 comes from tick % 10.
TEST_F(SeriesTest, MonitorFeedKeepsAOneDayWindow)
{
    constexpr int Window = 86400;
    constexpr double Second = 1.0 / 86400;
    for (int tick = 0; tick < Window + 50; ++tick) {
        series.AddPoint(46000 + tick * Second, tick % 10, QString(), clDefault);
        if (series.PointCount() > Window)
            series.DeletePoint(0);
    }
    EXPECT_EQ(series.PointCount(), Window);
    EXPECT_DOUBLE_EQ(series.LowestX(), 46000 + 50 * Second);
    EXPECT_DOUBLE_EQ(series.HighestX(), 46000 + (Window + 49) * Second);
    EXPECT_EQ(series.LowestY(), 0);
    EXPECT_EQ(series.HighestY(), 9);
    EXPECT_EQ(series.XValues()->Capacity(), 87000);
}

} // namespace
} // namespace kyr::test
