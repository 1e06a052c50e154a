#pragma once

#include "chart/series/linear_pixel_axis.h"

#include <optional>

namespace kyr {

class TSeriesAxis;

// The pixels of values along an axis, for a drawing that converts many of them: through the
// axis's straight scale, taken once (TLinearPixelAxis), or else through the axis itself.
class TAxisPixels
{
public:
    explicit TAxisPixels(const TSeriesAxis &axis);

    int Pixel(double value) const { return m_scale ? m_scale->Pixel(value) : AxisPixel(value); }

private:
    int AxisPixel(double value) const;

    const TSeriesAxis &m_axis;
    std::optional<TLinearPixelScale> m_scale;
};

} // namespace kyr
