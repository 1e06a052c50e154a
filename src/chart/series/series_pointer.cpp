/*
 * Draws the marker of one series point on a 3D canvas at depth z, and tests whether a pixel falls
 * near it. Draw sets the pointer's pen and a solid brush in the point's colour, then builds the
 * figure from the centre and the two half sizes.
 */
#include "chart/series/series_pointer.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/rect.h"

#include <array>
#include <cstdlib>

namespace kyr {

TSeriesPointer::TSeriesPointer(TChartRepaintTarget *owner)
    : TChartStyleObject(owner)
    , m_pen(std::make_unique<TChartPen>(this))
{
}

TSeriesPointer::~TSeriesPointer() = default;

void TSeriesPointer::SetPen(const TChartPen *pen)
{
    if (pen)
        m_pen->CopyFrom(*pen);
}

void TSeriesPointer::Draw(TChartCanvas3D &canvas, int x, int y, TColor color, int z) const
{
    const int h = m_horizSize;
    const int v = m_vertSize;
    canvas.UsePen(*m_pen);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(color);
    const auto polygon = [&](std::initializer_list<QPoint> points) {
        canvas.PolygonAtDepth(std::span(points.begin(), points.size()), z);
    };
    // The lines of a cross take the point's colour.
    const auto crossLines = [&](bool straight, bool diagonal) {
        canvas.UsePenColor(*m_pen, color);
        if (straight) {
            // The ends reach one past x + h and y + v, the same extent that the rectangle case
            // uses.
            canvas.LineAtDepth(x - h, y, x + h + 1, y, z);
            canvas.LineAtDepth(x, y - v, x, y + v + 1, z);
        }
        if (diagonal) {
            canvas.LineAtDepth(x - h, y - v, x + h + 1, y + v + 1, z);
            // This diagonal runs from bottom-left to top-right, so its end goes one past the top,
            // at y - v - 1.
            canvas.LineAtDepth(x - h, y + v, x + h + 1, y - v - 1, z);
        }
    };
    switch (m_style) {
    case psRectangle:
        // The box spans 2h+1 by 2v+1 pixels; with the default sizes of 4 it is 9 by 9, centred on
        // the point.
        canvas.RectangleAtDepth(TRect{x - h, y - v, x + h + 1, y + v + 1}, z);
        break;
    case psCircle:
        canvas.EllipseAtDepth(x - h, y - v, x + h, y + v, z);
        break;
    case psTriangle:
        polygon({QPoint(x - h, y + v), QPoint(x + h, y + v), QPoint(x, y - v)});
        break;
    case psDownTriangle:
        polygon({QPoint(x - h, y - v), QPoint(x + h, y - v), QPoint(x, y + v)});
        break;
    case psDiamond:
        polygon({QPoint(x, y - v), QPoint(x + h, y), QPoint(x, y + v), QPoint(x - h, y)});
        break;
    case psCross:
        crossLines(true, false);
        break;
    case psDiagCross:
        crossLines(false, true);
        break;
    case psStar:
        crossLines(true, true);
        break;
    // Only the colour matters here; the sizes and the pen are not used.
    case psSmallDot:
        canvas.PixelAtDepth(x, y, z, color);
        break;
    }
}

bool TSeriesPointer::Contains(int x, int y, QPoint pixel) const
{
    // The test uses the full box whatever the style: with centre (10,10) and sizes 4, pixel (14,6)
    // hits and (15,10) misses.
    return std::abs(pixel.x() - x) <= m_horizSize && std::abs(pixel.y() - y) <= m_vertSize;
}

} // namespace kyr
