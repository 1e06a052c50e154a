#include "chart/canvas/column_line_renderer.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/rect.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kyr {
namespace {

// Canvas pixels are device pixels: a raster surface without scaling or a fractional shift.
// (Pictures, printers and scaled pages get the line segment by segment.)
bool DrawsOnPixelGrid(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform &transform = painter.transform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy());
}

} // namespace

std::optional<TColumnLineRenderer::TLineKind> TColumnLineRenderer::KindFor(const TChartPen &pen, TChartCanvas3D &canvas)
{
    const QPainter *painter = canvas.SurfaceHandle();
    const bool solid = canvas.PenStyle() == psSolid || canvas.PenStyle() == psInsideFrame;
    if (!painter || canvas.Is3D() || !solid || pen.SmallDots() || canvas.PenMode() != pmCopy
        || canvas.PenColor() == clNone || !DrawsOnPixelGrid(*painter))
        return std::nullopt;
    if (canvas.PenWidth() <= 1)
        return TLineKind::Thin;
    if (canvas.PenWidth() == 2 && pen.EndStyle() == esRound)
        return TLineKind::TwoPixelRound;
    return std::nullopt;
}

TColumnLineRenderer::TColumnLineRenderer(TChartCanvas3D &canvas, TLineKind kind, TSpans spans)
    : m_canvas(canvas)
    , m_kind(kind)
    , m_spans(spans)
{
    if (kind == TLineKind::TwoPixelRound) {
        m_canvas.SetBrushColor(m_canvas.PenColor());
        m_canvas.SetBrushStyle(bsSolid);
    }
}

void TColumnLineRenderer::MoveTo(int x, int y)
{
    if (m_spans == TSpans::InRows)
        std::swap(x, y);
    Finish();
    StartRun(x, y);
    m_started = true;
}

void TColumnLineRenderer::NextColumn(int x, int y)
{
    m_hasLine = true;
    CloseRun(false);
    StartRun(x, y);
}

void TColumnLineRenderer::Finish()
{
    // A single point draws nothing.
    if (m_started && m_hasLine)
        CloseRun(true);
    m_started = m_hasLine = m_hasPreviousRun = false;
}

void TColumnLineRenderer::StartRun(int x, int y)
{
    m_run = TColumnRun{x, y, y, y, y, y, y, 1};
}

void TColumnLineRenderer::CloseRun(bool last)
{
    const TRows rows = CoveredRows(m_run, last);
    DrawRows(m_run.X, rows);
    if (m_hasPreviousRun)
        Connect(m_previousRun, m_previousRows, m_run, rows);
    m_previousRun = m_run;
    m_previousRows = rows;
    m_hasPreviousRun = true;
}

TColumnLineRenderer::TRows TColumnLineRenderer::CoveredRows(const TColumnRun &run, bool last) const
{
    // Every step covers its start pixel, and the segment leaving a column starts at its
    // last point; only the line's very last pixel is left out, when no earlier step of its
    // column reached it.
    if (m_kind == TLineKind::TwoPixelRound || !last)
        return {run.Low, run.High};
    if (run.Count == 1)
        return {};
    if (run.Last > run.HighBefore)
        return {run.LowBefore, run.Last - 1};
    if (run.Last < run.LowBefore)
        return {run.Last + 1, run.HighBefore};
    return {run.LowBefore, run.HighBefore};
}

void TColumnLineRenderer::DrawRows(int x, TRows rows)
{
    if (rows.Low > rows.High)
        return;
    if (m_kind == TLineKind::Thin)
        DrawLine(x, rows.Low, x, rows.High + 1);
    else
        // Pixel centres within one pixel of the vertical line from Low to High.
        FillRectangle(x - 1, rows.Low - 1, x + 1, rows.High + 1);
}

void TColumnLineRenderer::Connect(const TColumnRun &from, TRows fromRows, const TColumnRun &to, TRows toRows)
{
    // Between neighbouring columns, a segment whose rows both spans hold adds no pixel: a
    // thin line stays within its two columns and its rows; a two-pixel line reaches one
    // column and one row further out on each side (plus a safety margin that the pixel
    // centres keep anyway), which are the columns and rows the two spans cover around it.
    const int low = std::min(from.Last, to.First);
    const int high = std::max(from.Last, to.First);
    const bool neighbours = std::abs(to.X - from.X) == 1;
    const auto holds = [low, high](TRows rows) { return rows.Low <= low && high <= rows.High; };
    if (neighbours && holds(fromRows) && holds(toRows))
        return;
    DrawLine(from.X, from.Last, to.X, to.First);
}

void TColumnLineRenderer::DrawLine(int column0, int row0, int column1, int row1)
{
    if (m_spans == TSpans::InRows)
        m_canvas.DrawLine(row0, column0, row1, column1);
    else
        m_canvas.DrawLine(column0, row0, column1, row1);
}

void TColumnLineRenderer::FillRectangle(int left, int top, int right, int bottom)
{
    if (m_spans == TSpans::InRows)
        m_canvas.FillRectangle(TRect{top, left, bottom, right});
    else
        m_canvas.FillRectangle(TRect{left, top, right, bottom});
}

} // namespace kyr
