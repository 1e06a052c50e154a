#include "chart/series/column_pixels.h"

#include "chart/series/column_search.h"
#include "chart/series/pixel_columns.h"
#include "chart/series/series_axis.h"
#include "chart/series/value_list.h"

#include <algorithm>

namespace kyr {

TColumnPixels::TColumnPixels(const TSeriesAxis &axis, const TSeriesAxis *other, const TChartValueList &positions,
                             int first, int last)
    : m_axisPixels(axis)
    , m_positions(positions)
    , m_first(first)
    , m_last(last)
    , m_inColumns(PointsComeInColumns(&axis, other, positions, first, last))
{
}

int TColumnPixels::PixelOfOtherColumn(int index)
{
    if (!m_inColumns)
        return Convert(index);
    // The column next to the one before is about as long; the search away from that one should
    // find the column's end at once.
    const int length = std::max(m_columnLast - m_columnFirst + 1, 1);
    const bool goingDown = index < m_columnFirst;
    m_pixel = Convert(index);
    m_columnLast = ColumnEnd(index, m_last, m_pixel, goingDown ? 1 : length, [this](int i) { return Convert(i); });
    // Counting down from `index`, the column's first index is `down` steps away.
    const int down = ColumnEnd(0, index - m_first, m_pixel, goingDown ? length : 1,
                               [this, index](int steps) { return Convert(index - steps); });
    m_columnFirst = index - down;
    return m_pixel;
}

int TColumnPixels::Convert(int index) const
{
    return m_axisPixels.Pixel(m_positions.Value(index));
}

} // namespace kyr
