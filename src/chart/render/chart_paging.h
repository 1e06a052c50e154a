#pragma once

namespace kyr {

// Pages needed for `valueCount` values at `maxPointsPerPage` (> 0) a page; 1 for no values.
int PagesFor(int valueCount, int maxPointsPerPage);

// The value indexes a page shows, first and last inclusive.
struct TPageSpan
{
    int First = 0;
    int Last = 0;

    int Count() const { return Last - First + 1; }
    friend constexpr bool operator==(const TPageSpan &, const TPageSpan &) = default;
};

// The span of 1-based `page` over `count` (> 0) values at `maxPointsPerPage` (> 0) a page. A page
// beyond the values shows the last full page.
TPageSpan PageSpanOf(int page, int count, int maxPointsPerPage);

// The axis range of one page, from the position values at the page's first and last index.
struct TPageRange
{
    double Minimum = 0;
    double Maximum = 0;
};

// With `scaleLastPage` the range runs from the first to the last value of the page. Otherwise a
// page holding fewer than `maxPointsPerPage` values keeps the scale of a full page: the maximum
// lies where a full page would end at the page's mean spacing.
TPageRange PageRangeOf(const TPageSpan &span, double firstValue, double lastValue, int maxPointsPerPage,
                       bool scaleLastPage);

} // namespace kyr
