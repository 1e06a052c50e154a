/*
 * Chooses once, at construction, between a copied linear scale and a call to the axis per value
 * when turning values into pixels.
 */
#include "chart/series/axis_pixels.h"

#include "chart/series/series_axis.h"

namespace kyr {

TAxisPixels::TAxisPixels(const TSeriesAxis &axis) : m_axis(axis)
{
    if (const auto *linear = dynamic_cast<const TLinearPixelAxis *>(&axis))
        m_scale = linear->LinearPixelScale();
}

int TAxisPixels::AxisPixel(double value) const
{
    return m_axis.ValueToPixel(value);
}

} // namespace kyr
