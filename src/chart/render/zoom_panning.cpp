/*
 * Normalises a drag's corners so that the start is the top-left one.
 */
#include "chart/render/zoom_panning.h"

#include <utility>

namespace kyr {

void TZoomPanning::OrderCorners()
{
    if (m_startX > m_endX)
        std::swap(m_startX, m_endX);
    if (m_startY > m_endY)
        std::swap(m_startY, m_endY);
}

} // namespace kyr
