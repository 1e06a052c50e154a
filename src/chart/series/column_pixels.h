#pragma once

#include "chart/series/axis_pixels.h"

namespace kyr {

class TChartValueList;
class TSeriesAxis;

// The pixels of positions first..last along an axis, for a series that goes through its points
// one by one, in either direction. Where the positions come in pixel columns (PointsComeInColumns,
// with `other` the axis of the values) a column's pixel is converted once and its ends found by
// searches (ColumnEnd) that convert a few more; otherwise each position is converted.
class TColumnPixels
{
public:
    TColumnPixels(const TSeriesAxis &axis, const TSeriesAxis *other, const TChartValueList &positions, int first,
                  int last);

    // The pixel of index first..last.
    int PixelAt(int index)
    {
        return m_inColumns && index >= m_columnFirst && index <= m_columnLast ? m_pixel : PixelOfOtherColumn(index);
    }

private:
    int PixelOfOtherColumn(int index);
    int Convert(int index) const;

    TAxisPixels m_axisPixels;
    const TChartValueList &m_positions;
    int m_first;
    int m_last;
    bool m_inColumns;
    // The column of the index asked for before: its first and last index, and its pixel.
    int m_columnFirst = 0;
    int m_columnLast = -1;
    int m_pixel = 0;
};

} // namespace kyr
