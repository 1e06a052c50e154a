/*
 * Gives the symbol's width in pixels: as stored, or as a rounded percentage of the text width.
 */
#include "chart/render/legend_symbol.h"

#include <cmath>

namespace kyr {

int TLegendSymbol::PixelWidth(int textWidth) const
{
    if (m_widthUnits == lcsPixels)
        return m_width;
    return int(std::lround(m_width * textWidth / 100.0));
}

} // namespace kyr
