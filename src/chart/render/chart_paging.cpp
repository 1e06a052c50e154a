/*
 * Works out how many pages a chart's values need, which indexes a page shows, and the axis range
 * of that page.
 */
#include "chart/render/chart_paging.h"

#include <algorithm>

namespace kyr {

int PagesFor(int valueCount, int maxPointsPerPage)
{
    if (valueCount <= 0)
        return 1;
    // Ceiling division: 25 values at 10 a page give 2 + 1 = 3 pages.
    return valueCount / maxPointsPerPage + (valueCount % maxPointsPerPage != 0 ? 1 : 0);
}

TPageSpan PageSpanOf(int page, int count, int maxPointsPerPage)
{
    const int m = maxPointsPerPage;
    int first = m * (page - 1);
    // Page 5 of 25 values at 10 a page gives first 40, so it falls back to (25 / 10 - 1) * 10 =
    // 10, the last full page.
    if (first >= count)
        first = std::max(0, count / m - 1) * m;
    int last = first + m - 1;
    if (last >= count)
        last = first + count % m - 1;
    return {first, last};
}

TPageRange PageRangeOf(const TPageSpan &span, double firstValue, double lastValue, int maxPointsPerPage,
                       bool scaleLastPage)
{
    if (scaleLastPage || span.Count() >= maxPointsPerPage)
        return {firstValue, lastValue};
    // For span 20..24 with positions 20 and 24 at 10 a page, the maximum is 20 + 4 * 10 / 5 = 28.
    return {firstValue, firstValue + (lastValue - firstValue) * maxPointsPerPage / span.Count()};
}

} // namespace kyr
