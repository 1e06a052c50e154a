#pragma once

#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {

// A line handed to the canvas point by point and drawn segment by segment, flat or at one depth of
// a 3D chart.
class TSegmentLine
{
public:
    // Points may not be handed a pixel column at a time: every segment is drawn.
    static constexpr bool ReducesColumns = false;

    TSegmentLine(TChartCanvas3D &canvas, int z) : m_canvas(canvas), m_z(z) {}

    void MoveTo(int x, int y)
    {
        if (m_canvas.Is3D())
            m_canvas.PenMoveToAtDepth(x, y, m_z);
        else
            m_canvas.PenMoveTo(x, y);
    }
    void LineTo(int x, int y)
    {
        if (m_canvas.Is3D())
            m_canvas.PenLineToAtDepth(x, y, m_z);
        else
            m_canvas.PenLineTo(x, y);
    }
    void Finish() {}

private:
    TChartCanvas3D &m_canvas;
    int m_z;
};

} // namespace kyr
