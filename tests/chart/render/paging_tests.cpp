/*
 * Tests chart paging: how many pages a point count makes, how SetPage keeps to them, which X range
 * the paged axis gets, which points a drawn series shows, and the free helpers PageSpanOf and
 * PagesFor. The fixture fills one series with 25 points whose X grows faster and faster, sets ten
 * points per page, and counts both OnPageChange calls and listener notices. Counting both lets a
 * test tell which setter raises which signal. Pages are numbered from 1.
 */
#include "render_test_support.h"

#include "chart/render/chart_listener.h"
#include "chart/render/chart_paging.h"
#include "chart/series/chart_exception.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// Counts page notices only; the fixture registers it in SetUp and removes it in TearDown.
class PageListener : public TChartListener
{
public:
    void ChartPageChanged(TCustomChartPanel &) override { ++notices; }
    int notices = 0;
};

// 25 points with X = 100 + i * i, so that a page's range shows which points it holds.
class PagingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 400, 250);
        for (int i = 0; i < 25; ++i)
            series.AddPoint(X(i), i);
        // Ten per page splits the points 0..24 into pages of indexes 0..9, 10..19 and 20..24.
        chart.SetMaxPointsPerPage(10);
        // Counted apart from the listener, because SetMaxPointsPerPage notifies listeners but does
        // not call this handler.
        chart.OnPageChange = [this](TCustomAxisPanel &) { ++pageChanges; };
        chart.AddListener(listener);
    }
    // The chart is declared before the listener, so the listener is destroyed first; removing it
    // here keeps the chart from holding a reference to a destroyed object.
    void TearDown() override { chart.RemoveListener(listener); }

    static double X(int index) { return 100.0 + index * index; }

    TChart chart;
    // Needs chart to be constructed first, which member declaration order guarantees.
    TestLineSeries &series = AddSeries(chart, clRed);
    PageListener listener;
    int pageChanges = 0;
};

TEST_F(PagingTest, TwentyFiveValuesMakeThreePagesOfTen)
{
    // 25 values at 10 per page round up to 3 pages; 0 switches paging off and leaves one page; 5
    // per page gives 25 / 5 = 5.
    EXPECT_EQ(chart.PageCount(), 3);
    chart.SetMaxPointsPerPage(0);
    EXPECT_EQ(chart.PageCount(), 1);
    chart.SetMaxPointsPerPage(5);
    EXPECT_EQ(chart.PageCount(), 5);
}

TEST_F(PagingTest, PageIsLimitedToTheExistingPages)
{
    struct Step
    {
        int set;
        int expected;
        int changes;
    };
    // A value that ends up on the current page is no change.
    const Step steps[] = {{2, 2, 1}, {99, 3, 2}, {3, 3, 2}, {0, 1, 3}, {-4, 1, 3}, {1, 1, 3}};
    for (const Step &step : steps) {
        chart.SetPage(step.set);
        EXPECT_EQ(chart.Page(), step.expected) << "set " << step.set;
        EXPECT_EQ(pageChanges, step.changes) << "set " << step.set;
        EXPECT_EQ(listener.notices, step.changes) << "set " << step.set;
    }
}

TEST_F(PagingTest, LastPageShowsTheRemainingValues)
{
    chart.SetPage(3);
    // Page 3 holds only indexes 20..24, and with ScaleLastPage on by default the axis fits exactly
    // those five points.
    const std::optional<TAxisValueRange> stretched = chart.PagedAxisRange(*chart.BottomAxis());
    ASSERT_TRUE(stretched.has_value());
    EXPECT_DOUBLE_EQ(stretched->Minimum, X(20));
    EXPECT_DOUBLE_EQ(stretched->Maximum, X(24));

    // With scaling off, the axis keeps the width a full page would have.
    chart.SetScaleLastPage(false);
    const std::optional<TAxisValueRange> scaled = chart.PagedAxisRange(*chart.BottomAxis());
    ASSERT_TRUE(scaled.has_value());
    EXPECT_DOUBLE_EQ(scaled->Minimum, X(20));
    // The span of the five points, X(24) - X(20) = 676 - 500 = 176, is stretched by 10 / 5, so the
    // maximum is 500 + 352 = 852.
    EXPECT_DOUBLE_EQ(scaled->Maximum, X(20) + (X(24) - X(20)) * 10 / 5);
}

TEST_F(PagingTest, OnlyTheAxisCarryingTheXValuesIsPaged)
{
    chart.SetPage(2);
    const std::optional<TAxisValueRange> page = chart.PagedAxisRange(*chart.BottomAxis());
    ASSERT_TRUE(page.has_value());
    // Page 2 holds indexes 10..19, which is X from 200 to 461.
    EXPECT_DOUBLE_EQ(page->Minimum, X(10));
    EXPECT_DOUBLE_EQ(page->Maximum, X(19));
    EXPECT_FALSE(chart.PagedAxisRange(*chart.LeftAxis()).has_value());
    // No series is drawn against the top axis.
    EXPECT_FALSE(chart.PagedAxisRange(*chart.TopAxis()).has_value());
}

TEST_F(PagingTest, DrawnSeriesShowsOnlyItsPage)
{
    chart.SetPage(2);
    int first = -1;
    int last = -1;
    // Runs during RenderToBitmap and records the index range the series actually drew for the
    // current page.
    series.AfterDrawValues = [&](TChartSeries &sender) {
        first = sender.VisibleFirst();
        last = sender.VisibleLast();
    };
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 19);
}

TEST_F(PagingTest, FewerPointsPerPageMoveThePageBack)
{
    // 20 per page leaves 25 points only two pages, so page 3 is pulled back to 2.
    chart.SetPage(3);
    chart.SetMaxPointsPerPage(20);
    EXPECT_EQ(chart.Page(), 2);
    // The listeners hear of every setting; OnPageChange only of SetPage.
    EXPECT_EQ(listener.notices, 2);
    EXPECT_EQ(pageChanges, 1);
}

TEST_F(PagingTest, NegativePointsPerPageAreRefused)
{
    try {
        chart.SetMaxPointsPerPage(-1);
        FAIL() << "no exception";
    } catch (const ChartException &error) {
        EXPECT_STREQ(error.what(), "MaxPointsPerPage must be >= 0");
    }
    // A refused setting leaves the fixture's 10 in place.
    EXPECT_EQ(chart.MaxPointsPerPage(), 10);
}

TEST_F(PagingTest, InactiveSeriesDoNotCountForThePages)
{
    // The page count follows the longest active series: 45 points make 5 pages, and once this
    // series is inactive the 25 points give 3 again.
    TestLineSeries &longer = AddSeries(chart, clBlue);
    for (int i = 0; i < 45; ++i)
        longer.AddPoint(i, i);
    EXPECT_EQ(chart.PageCount(), 5);
    longer.SetActive(false);
    EXPECT_EQ(chart.PageCount(), 3);
}

struct SpanCase
{
    int page;
    int count;
    TPageSpan expected;
};

TEST(PageSpanTest, PagesCoverTheValuesInSteps)
{
    const SpanCase cases[] = {
        {1, 25, {0, 9}},
        {3, 25, {20, 24}},
        {2, 20, {10, 19}},
        // A page beyond the values shows the last full page.
        {3, 20, {10, 19}},
        {5, 15, {0, 9}},
        {1, 5, {0, 4}},
        {2, 5, {0, 4}},
    };
    for (const SpanCase &c : cases)
        EXPECT_EQ(PageSpanOf(c.page, c.count, 10), c.expected) << "page " << c.page << " of " << c.count;
    // PagesFor never gives fewer than one page, even for no values; 11 values need a second page.
    EXPECT_EQ(PagesFor(0, 10), 1);
    EXPECT_EQ(PagesFor(10, 10), 1);
    EXPECT_EQ(PagesFor(11, 10), 2);
}

} // namespace
} // namespace kyr::test
