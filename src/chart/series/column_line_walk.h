#pragma once

#include "chart/series/pixel_columns.h"
#include "chart/series/series_axis.h"
#include "chart/series/value_list.h"

#include <algorithm>
#include <optional>

namespace kyr {

// Hands the points first..last of a line whose points come in columns (PointsComeInColumns) to a
// line that reduces columns, a pixel column at a time: each column but the line's last as its
// first and last rows within its extreme rows (AddColumnPoints), the extreme rows converted from
// the column's extreme values only. The line's last column, which decides its end pixel, and a
// column holding a value that is not a number go point by point through `point(x, index)`.
// `columnDone(x, lastRow)` learns where each column handed at once ends.
//
// Columns are pixels of the axis the points are positioned on (`pixelOf`), rows those of the
// `vertical` axis their values go along; for a line positioned up the vertical axis, the other
// way round (the line then takes spans in rows).
template <typename ColumnSink, typename PixelOf, typename Point, typename ColumnDone>
void WalkLineColumns(ColumnSink &line, int first, int last, PixelOf pixelOf, const TSeriesAxis &vertical,
                     const TChartValueList &values, Point point, ColumnDone columnDone)
{
    ForEachColumn(first, last, pixelOf, [&](int x, int from, int to) {
        const std::optional<TValueRange> range = to == last ? std::nullopt : ValueRange(values, from, to);
        if (!range) {
            for (int index = from; index <= to; ++index)
                point(x, index);
            return;
        }
        const int a = vertical.ValueToPixel(range->Lowest);
        const int b = vertical.ValueToPixel(range->Highest);
        const int lastRow = vertical.ValueToPixel(values.Value(to));
        columnDone(x, lastRow);
        line.AddColumnPoints(x, vertical.ValueToPixel(values.Value(from)), lastRow, std::min(a, b), std::max(a, b));
    });
}

} // namespace kyr
