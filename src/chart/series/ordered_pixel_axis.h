#pragma once

namespace kyr {

// A promise an axis can make beyond TSeriesAxis: for any two values a <= b (neither NaN),
// ValueToPixel(a) <= ValueToPixel(b) throughout, or >= throughout. Straight scales keep it,
// inverted or not; a logarithmic scale does not (it puts values at or below zero at one end).
// Series drawn against such axes find where a pixel column's points begin and end by
// searching, and a column's extreme rows from its extreme values, instead of converting
// every point.
class TOrderedPixelAxis
{
public:
    virtual bool PixelsFollowValueOrder() const = 0;

protected:
    ~TOrderedPixelAxis() = default;
};

} // namespace kyr
