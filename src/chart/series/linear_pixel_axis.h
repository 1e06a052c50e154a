#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace kyr {

// A straight conversion of values to pixels: Origin + (value - Minimum) * PixelsPerUnit, clamped
// to +-Limit so that far-off values stay drawable, rounded half to even; NaN gives pixel 0.
struct TLinearPixelScale
{
    double Origin;
    double Minimum;
    double PixelsPerUnit;
    double Limit;

    int Pixel(double value) const
    {
        const double pixel = std::clamp(Origin + (value - Minimum) * PixelsPerUnit, -Limit, Limit);
        // rint rounds halves to even in the default rounding mode, as nearbyint does, and is
        // compiled inline where nearbyint is a call.
        return std::isnan(pixel) ? 0 : int(std::rint(pixel));
    }
};

// A promise an axis can make beyond TSeriesAxis: while it has a straight scale, its ValueToPixel
// is that scale's Pixel, so a series converting many values takes the scale once and converts
// them without a call each.
class TLinearPixelAxis
{
public:
    // std::nullopt while the axis converts otherwise (a logarithmic scale, say).
    virtual std::optional<TLinearPixelScale> LinearPixelScale() const = 0;

protected:
    ~TLinearPixelAxis() = default;
};

} // namespace kyr
