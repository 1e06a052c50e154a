#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kyr {

// A straight conversion of values to pixels: Origin + (value - Minimum) * PixelsPerUnit, clamped
// to +-Limit (below the int range) so that far-off values stay drawable, rounded half to even;
// NaN gives pixel 0.
struct TLinearPixelScale
{
    double Origin;
    double Minimum;
    double PixelsPerUnit;
    double Limit;

    int Pixel(double value) const
    {
        const double pixel = std::clamp(Origin + (value - Minimum) * PixelsPerUnit, -Limit, Limit);
#if defined(__SSE2__)
        // One instruction that rounds as nearbyint does, halves to even in the default rounding
        // mode; a pixel within the limit comes out as the int minimum only when it is NaN.
        const int rounded = _mm_cvtsd_si32(_mm_set_sd(pixel));
        return rounded == std::numeric_limits<int>::min() ? 0 : rounded;
#else
        return std::isnan(pixel) ? 0 : int(std::nearbyint(pixel));
#endif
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
