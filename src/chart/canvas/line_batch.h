#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/column_line_renderer.h"
#include "chart/canvas/column_polyline.h"
#include "chart/canvas/segment_line.h"

namespace kyr {

class TChartPen;

// Draws a line that `walk` hands over point by point, with the pen already on the canvas, at depth
// z in 3D. The canvas picks how: on a surface whose pixels it can address and with a pen that
// allows it, each pixel column's points become one vertical span (TColumnLineRenderer, the same
// pixels in a few calls per column); otherwise (pages, pictures, scaled drawings, wide pens) an
// opaque solid line in the plane goes through each column's extremes (TColumnPolyline, the same
// shape at the target's resolution), and any other line has every segment drawn (TSegmentLine).
//
// `walk` is called once with the chosen line; each offers MoveTo, LineTo and Finish, and a static
// ReducesColumns that tells whether points may also be handed a column at a time
// (AddColumnPoints). Being a template, the choice costs nothing per point.
//
// A line whose points go from row to row rather than from column to column gets its spans in
// pixel rows (`spans`); AddColumnPoints then takes a pixel row and the columns across it.
template <typename Walk>
void DrawLineBatch(TChartCanvas3D &canvas, const TChartPen &pen, int z, Walk &&walk,
                   TColumnLineRenderer::TSpans spans = TColumnLineRenderer::TSpans::InColumns)
{
    if (const auto kind = TColumnLineRenderer::KindFor(pen, canvas)) {
        TColumnLineRenderer renderer(canvas, *kind, spans);
        walk(renderer);
        canvas.SetBrushStyle(bsClear);
    } else if (TColumnPolyline::Allows(pen, canvas)) {
        TColumnPolyline line(canvas, spans);
        walk(line);
    } else {
        TSegmentLine line(canvas, z);
        walk(line);
    }
}

} // namespace kyr
