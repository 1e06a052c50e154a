/*
 * Gives the column walks their checks. PointsComeInColumns decides whether a series may be walked
 * one pixel column at a time, and ValueRange gives a run's extremes.
 */
#include "chart/series/pixel_columns.h"

#include "chart/series/ordered_pixel_axis.h"
#include "chart/series/series_axis.h"
#include "chart/series/value_list.h"

#include <algorithm>
#include <cmath>

namespace kyr {

bool PointsComeInColumns(const TSeriesAxis *position, const TSeriesAxis *value, const TChartValueList &positions,
                         int first, int last)
{
    const auto ordered = [](const TSeriesAxis *axis) {
        // An axis that does not implement TOrderedPixelAxis counts as unordered.
        const auto *promise = dynamic_cast<const TOrderedPixelAxis *>(axis);
        return promise && promise->PixelsFollowValueOrder();
    };
    if (!ordered(position) || !ordered(value))
        return false;
    // Equal neighbours are allowed: 1, 2, 2, 3 passes and 1, 3, 2 fails. With first == last the
    // loop does not run and the result is true.
    for (int i = first; i < last; ++i) {
        // Also false when either is NaN.
        if (!(positions.Value(i) <= positions.Value(i + 1)))
            return false;
    }
    return true;
}

std::optional<TValueRange> ValueRange(const TChartValueList &values, int first, int last)
{
    TValueRange range{values.Value(first), values.Value(first)};
    bool nan = false;
    // Without branches on the values: they go up and down at random.
    for (int i = first; i <= last; ++i) {
        const double value = values.Value(i);
        nan |= std::isnan(value);
        range.Lowest = std::min(range.Lowest, value);
        range.Highest = std::max(range.Highest, value);
    }
    // One NaN anywhere discards the whole range, even though min and max went on past it.
    if (nan)
        return std::nullopt;
    return range;
}

} // namespace kyr
