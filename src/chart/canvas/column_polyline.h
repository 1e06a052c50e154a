#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/column_line_renderer.h"

namespace kyr {

// A line handed to the canvas point by point where the canvas does not write the pixels itself: a
// printer page, a recorded picture, a page scaled into the preview, a wide pen. Points handed a pixel
// column at a time become at most three vertical steps through the column's extremes. The points of
// one column share one x, so their steps cover exactly the stretch between the lowest and the
// highest, turning at both ends; the reduced line therefore has the shape of the whole line at
// whatever resolution the target draws it, however much finer than the chart's pixels that is.
// A day of one-second points on a page then costs a few segments per column instead of 86,400.
class TColumnPolyline
{
public:
    // Points may be handed a pixel column at a time (AddColumnPoints).
    static constexpr bool ReducesColumns = true;

    // Whether the canvas pen (set from `pen`) draws the same shape from the reduced steps: an
    // opaque solid line in the plane. A dash pattern runs along the line's length, a mixing pen
    // mode sees where segments overlap, and depth projects every point; those keep every segment.
    static bool Allows(const TChartPen &pen, const TChartCanvas3D &canvas)
    {
        const bool solid = canvas.PenStyle() == psSolid || canvas.PenStyle() == psInsideFrame;
        return solid && !pen.SmallDots() && !canvas.Is3D() && canvas.PenMode() == pmCopy;
    }

    // With spans in rows, AddColumnPoints takes a pixel row and columns across it.
    explicit TColumnPolyline(TChartCanvas3D &canvas,
                             TColumnLineRenderer::TSpans spans = TColumnLineRenderer::TSpans::InColumns)
        : m_canvas(canvas)
        , m_rows(spans == TColumnLineRenderer::TSpans::InRows)
    {
    }

    void MoveTo(int x, int y) { m_canvas.PenMoveTo(x, y); }
    void LineTo(int x, int y) { m_canvas.PenLineTo(x, y); }
    // Points in column x from row `first` to row `last`, all within rows low..high, for a column
    // that is not the line's last. The extreme that `last` lies on is visited last, so the line
    // reaches it from inside the column as the whole line does. (The canvas drops repeated points.)
    void AddColumnPoints(int x, int first, int last, int low, int high)
    {
        const bool endsLow = last == low;
        LineAcross(x, first);
        LineAcross(x, endsLow ? high : low);
        LineAcross(x, endsLow ? low : high);
        LineAcross(x, last);
    }
    void Finish() {}

private:
    void LineAcross(int run, int across)
    {
        if (m_rows)
            m_canvas.PenLineTo(across, run);
        else
            m_canvas.PenLineTo(run, across);
    }

    TChartCanvas3D &m_canvas;
    bool m_rows;
};

} // namespace kyr
