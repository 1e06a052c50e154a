// Following one point of a series through the changes of its points, batched or not.
#include "chart/series/chart_series.h"
#include "chart/series/point_tracker.h"
#include "chart/series/value_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kyr::test {
namespace {

// Index of the point at X = 20, Y = 104 in the series NewSeries builds; every case below traces
// where that point goes.
constexpr int Followed = 2;

// Points at X = 0, 10, 20, 30, 40 with Y out of order; the followed point (2) alone has a label,
// so that an index can be checked to hold it.
std::unique_ptr<TChartSeries> NewSeries()
{
    auto series = std::make_unique<TChartSeries>();
    // Y runs 103, 100, 104, 101, 102 while X rises, so sorting by Y reorders the points; 104 is
    // the largest Y, which puts the followed point first under a descending sort.
    const double ys[] = {103, 100, 104, 101, 102};
    for (int i = 0; i < 5; ++i)
        series->AddPoint(10.0 * i, ys[i]);
    series->SetPointLabel(Followed, QStringLiteral("followed"));
    return series;
}

// One change to the series, and the index the followed point should have afterwards, or -1 when
// the change removes it.
struct TrackerCase
{
    const char *name;
    std::function<void(TChartSeries &)> change;
    int expected;
};

class TrackerCaseTest : public testing::TestWithParam<TrackerCase>
{};

TEST_P(TrackerCaseTest, TheTrackerIsWhereItsPointWentOrMinusOneOnceItIsGone)
{
    const TrackerCase &test = GetParam();
    // Each change runs twice, once on its own and once between BeginBatch and EndBatch, and both
    // passes must leave the tracker at the same index.
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "in a batch" : "alone");
        // A fresh series and tracker for each pass, so the first pass's change never reaches the
        // second.
        const std::unique_ptr<TChartSeries> series = NewSeries();
        const TPointTracker tracker(*series, Followed);
        if (batched)
            series->BeginBatch();
        test.change(*series);
        if (batched)
            series->EndBatch();

        EXPECT_EQ(tracker.Point(), test.expected);
        // Losing the point does not clear the series: in every case here Series() still returns
        // the series, even where Point() is -1.
        EXPECT_EQ(tracker.Series(), series.get());
        if (test.expected >= 0) {
            EXPECT_EQ(series->PointLabel(tracker.Point()), QStringLiteral("followed"));
        }
    }
}

// Expected indexes follow the X order 0, 10, 20, 30, 40: an X of 5 lands at index 1 and pushes the
// point to 3; moving point 0 to X = 25 gives 10, 20, 25, 30, 40 and the point at 1; moving point 4
// to X = 5 gives 0, 5, 10, 20, 30 and the point at 3; a new X of 45 for the point itself sends it
// to 4.
INSTANTIATE_TEST_SUITE_P(
    Changes, TrackerCaseTest,
    testing::Values(
        TrackerCase{"InsertBefore", [](TChartSeries &s) { s.AddPoint(5, 0); }, 3},
        TrackerCase{"InsertAfter", [](TChartSeries &s) { s.AddPoint(35, 0); }, 2},
        TrackerCase{"InsertOfAnEqualXGoesAfterIt", [](TChartSeries &s) { s.AddPoint(20, 0); }, 2},
        TrackerCase{"DeleteBefore", [](TChartSeries &s) { s.DeletePoint(0); }, 1},
        TrackerCase{"DeleteIt", [](TChartSeries &s) { s.DeletePoint(Followed); }, -1},
        TrackerCase{"DeleteAfter", [](TChartSeries &s) { s.DeletePoint(3); }, 2},
        TrackerCase{"ALostPointStaysLost",
                    [](TChartSeries &s) {
                        // Once deleted, the tracker stays at -1 although the insert that follows
                        // would shift any index it still held.
                        s.DeletePoint(Followed);
                        s.AddPoint(5, 0);
                    },
                    -1},
        TrackerCase{"Clear", [](TChartSeries &s) { s.ClearPoints(); }, -1},
        TrackerCase{"SwapWithIt", [](TChartSeries &s) { s.SwapPoints(4, Followed); }, 4},
        TrackerCase{"SwapOfOthers", [](TChartSeries &s) { s.SwapPoints(0, 4); }, 2},
        TrackerCase{"ItsNewXMovesIt", [](TChartSeries &s) { s.SetPointValue(*s.XValues(), Followed, 45); }, 4},
        TrackerCase{"AnEarlierPointMovedPastIt", [](TChartSeries &s) { s.SetPointValue(*s.XValues(), 0, 25); }, 1},
        TrackerCase{"ALaterPointMovedBeforeIt", [](TChartSeries &s) { s.SetPointValue(*s.XValues(), 4, 5); }, 3},
        TrackerCase{"ItsNewYInAnUnorderedList", [](TChartSeries &s) { s.SetPointValue(*s.YValues(), Followed, 7); }, 2},
        TrackerCase{"SortedByY",
                    [](TChartSeries &s) {
                        s.YValues()->SetOrder(loDescending);
                        s.YValues()->SortItems();
                    },
                    0},
        TrackerCase{"TheFeedShiftingTwice",
                    [](TChartSeries &s) {
                        // Each round appends a point after the last X and drops the first, so two
                        // rounds remove X = 0 and X = 10 and leave the followed point at index 0.
                        for (int second = 0; second < 2; ++second) {
                            s.AddPoint(s.XValues()->LastItem() + 1, 0);
                            s.DeletePoint(0);
                        }
                    },
                    0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PointTrackerTest, FollowsNothingOutsideTheSeriesAndNothingOnceTheSeriesIsGone)
{
    auto series = NewSeries();
    // Index 5 equals the point count and names no point, so the tracker follows no series at all.
    const TPointTracker outside(*series, 5);
    EXPECT_EQ(outside.Series(), nullptr);
    EXPECT_EQ(outside.Point(), -1);

    const TPointTracker tracker(*series, 1);
    // Destroying the series must reach the tracker, which then reports no series and -1.
    series.reset();
    EXPECT_EQ(tracker.Series(), nullptr);
    EXPECT_EQ(tracker.Point(), -1);
}

TEST(PointTrackerTest, AReleasedOrRedirectedTrackerNoLongerMovesWithItsFormerSeries)
{
    const auto first = NewSeries();
    const auto second = NewSeries();
    TPointTracker redirected(*first, 1);
    TPointTracker released(*first, 1);
    const TPointTracker staying(*first, 1);
    // Follow moves the tracker to the second series at index 3 and Release drops it altogether;
    // neither may react afterwards to changes of the first series.
    redirected.Follow(second.get(), 3);
    released.Release();

    // Deleting X = 0 takes the staying tracker from 1 to 0 and must leave the other two untouched.
    first->DeletePoint(0);

    EXPECT_EQ(staying.Point(), 0);
    EXPECT_EQ(redirected.Series(), second.get());
    EXPECT_EQ(redirected.Point(), 3);
    EXPECT_EQ(released.Series(), nullptr);
    EXPECT_EQ(released.Point(), -1);
    {
        // Built and destroyed at once, so the first series has seen a tracker come and go before
        // its next change.
        const TPointTracker shortLived(*first, 0);
    }
    // The series must not reach the tracker that is gone.
    first->AddPoint(-1, 0);
    // X = -1 goes before every other point, taking the staying tracker from 0 back to 1.
    EXPECT_EQ(staying.Point(), 1);
}

} // namespace
} // namespace kyr::test
