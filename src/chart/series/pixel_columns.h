#pragma once

#include "chart/series/column_search.h"

#include <optional>

namespace kyr {

class TChartValueList;
class TSeriesAxis;

// Whether the points first..last come a pixel column at a time along the `position` axis: both
// axes keep the order of values (TOrderedPixelAxis) and the positions ascend from point to point,
// so the points of one column are neighbours and a column's extreme pixels are the pixels of its
// extreme values.
bool PointsComeInColumns(const TSeriesAxis *position, const TSeriesAxis *value, const TChartValueList &positions,
                         int first, int last);

// The lowest and highest of values first..last.
struct TValueRange
{
    double Lowest;
    double Highest;
};
// std::nullopt when a value is not a number: it has no place in the order of the others.
std::optional<TValueRange> ValueRange(const TChartValueList &values, int first, int last);

// Calls visit(pixel, first, last) for each run first..last of indexes on one pixel (`pixelOf`), in
// order, converting a few indexes per run (ColumnEnd); the pixels must never turn back.
template <typename PixelOf, typename Visit>
void ForEachColumn(int first, int last, PixelOf pixelOf, Visit visit)
{
    int columnLength = 1;
    for (int i = first; i <= last;) {
        const int pixel = pixelOf(i);
        const int end = ColumnEnd(i, last, pixel, columnLength, pixelOf);
        columnLength = end - i + 1;
        visit(pixel, i, end);
        i = end + 1;
    }
}

} // namespace kyr
