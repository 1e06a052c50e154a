#pragma once

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/rect.h"

namespace kyr {

// Clips the canvas to a rectangle, when `active`, until the scope ends (also when drawing fails,
// so that a failed picture does not leave its clip on the surface).
class TCanvasClipScope
{
public:
    TCanvasClipScope(TChartCanvas3D &canvas, const TRect &rect, bool active) : m_canvas(canvas), m_active(active)
    {
        if (m_active)
            m_canvas.ClipToRect(rect);
    }
    ~TCanvasClipScope()
    {
        if (m_active)
            m_canvas.RemoveClip();
    }
    TCanvasClipScope(const TCanvasClipScope &) = delete;
    TCanvasClipScope &operator=(const TCanvasClipScope &) = delete;

private:
    TChartCanvas3D &m_canvas;
    bool m_active;
};

} // namespace kyr
