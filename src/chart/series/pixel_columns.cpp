#include "chart/series/pixel_columns.h"

#include "chart/series/ordered_pixel_axis.h"
#include "chart/series/series_axis.h"
#include "chart/series/value_list.h"

#include <cmath>

namespace kyr {

bool PointsComeInColumns(const TSeriesAxis *position, const TSeriesAxis *value, const TChartValueList &positions,
                         int first, int last)
{
    const auto ordered = [](const TSeriesAxis *axis) {
        const auto *promise = dynamic_cast<const TOrderedPixelAxis *>(axis);
        return promise && promise->PixelsFollowValueOrder();
    };
    if (!ordered(position) || !ordered(value))
        return false;
    for (int i = first; i < last; ++i) {
        // Also false when either is NaN.
        if (!(positions.Value(i) <= positions.Value(i + 1)))
            return false;
    }
    return true;
}

std::optional<TValueRange> ValueRange(const TChartValueList &values, int first, int last)
{
    TValueRange range{values.Value(first), values.Value(first), first, first};
    bool nan = std::isnan(range.Lowest);
    for (int i = first + 1; i <= last; ++i) {
        const double value = values.Value(i);
        nan = nan || std::isnan(value);
        if (value < range.Lowest) {
            range.Lowest = value;
            range.LowestIndex = i;
        } else if (value > range.Highest) {
            range.Highest = value;
            range.HighestIndex = i;
        }
    }
    if (nan)
        return std::nullopt;
    return range;
}

} // namespace kyr
