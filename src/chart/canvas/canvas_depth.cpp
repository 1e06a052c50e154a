// The depth-aware primitives: each projects its points and draws the 2D shape.
#include "chart/canvas/chart_canvas_3d.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace kyr {

// A pen of width 1 or less sets one pixel in copy mode. A wider pen draws a dot with its width and
// caps instead; SetPenColor flushes the pending polyline and reapplies the pen, so the pen colour
// is switched for the dot and then restored.
void TChartCanvas3D::PixelAtDepth(int x, int y, int z, TColor color)
{
    const QPoint p = ProjectPoint(x, y, z);
    if (m_pen.Width <= 1) {
        PaintPixel(p.x(), p.y(), color);
        return;
    }
    QPainter *painter = ActivePainter();
    if (!painter || color == clNone)
        return;
    // A dot of the pen's width and end style.
    const TColor penColor = m_pen.Color;
    SetPenColor(color);
    painter->drawPoint(p);
    SetPenColor(penColor);
}

// Both ends lie at the same depth. The segment joins the pending polyline and is drawn at the next
// flush, for example on the next PenMoveTo or pen change.
void TChartCanvas3D::LineAtDepth(int x0, int y0, int x1, int y1, int z)
{
    PenMoveToAtDepth(x0, y0, z);
    PenLineToAtDepth(x1, y1, z);
}

void TChartCanvas3D::PenMoveToAtDepth(int x, int y, int z)
{
    const QPoint p = ProjectPoint(x, y, z);
    PenMoveTo(p.x(), p.y());
}

void TChartCanvas3D::PenLineToAtDepth(int x, int y, int z)
{
    const QPoint p = ProjectPoint(x, y, z);
    PenLineTo(p.x(), p.y());
}

void TChartCanvas3D::HorizontalLineAtDepth(int x0, int x1, int y, int z)
{
    LineAtDepth(x0, y, x1, y, z);
}

void TChartCanvas3D::VerticalLineAtDepth(int x, int y0, int y1, int z)
{
    LineAtDepth(x, y0, x, y1, z);
}

// The line runs along z only. In flat mode both ends project to the same point, so PenLineTo adds
// nothing.
void TChartCanvas3D::DepthLine(int x, int y, int z0, int z1)
{
    PenMoveToAtDepth(x, y, z0);
    PenLineToAtDepth(x, y, z1);
}

// Only the two corners are projected. Under rotation or perspective, the ellipse fills the upright
// box spanned by those projected corners; it is not a rotated ellipse.
void TChartCanvas3D::EllipseAtDepth(int x1, int y1, int x2, int y2, int z)
{
    const QPoint a = ProjectPoint(x1, y1, z);
    const QPoint b = ProjectPoint(x2, y2, z);
    DrawEllipse(a.x(), a.y(), b.x() + 1, b.y() + 1);
}

// The sphere is drawn as a flat ellipse at depth z, inside the box that spans the radius on each
// side of the centre.
void TChartCanvas3D::DrawSphere(int x, int y, int z, int radius)
{
    EllipseAtDepth(x - radius, y - radius, x + radius, y + radius, z);
}

// Draws whatever QuadAtDepth or QuadFourPoints last stored in m_fourPoints, so one of them must
// fill it first.
void TChartCanvas3D::DrawFourPoints()
{
    DrawPolygon(m_fourPoints);
}

void TChartCanvas3D::QuadAtDepth(QPoint p1, QPoint p2, QPoint p3, QPoint p4, int z)
{
    m_fourPoints = {ProjectPoint(p1.x(), p1.y(), z), ProjectPoint(p2.x(), p2.y(), z), ProjectPoint(p3.x(), p3.y(), z),
                    ProjectPoint(p4.x(), p4.y(), z)};
    DrawFourPoints();
}

// Points 0 and 1 are projected at z0 and points 2 and 3 at z1, which gives a face stretched
// through depth.
void TChartCanvas3D::QuadFourPoints(const std::array<QPoint, 4> &points, int z0, int z1)
{
    m_fourPoints = {ProjectPoint(points[0].x(), points[0].y(), z0), ProjectPoint(points[1].x(), points[1].y(), z0),
                    ProjectPoint(points[2].x(), points[2].y(), z1), ProjectPoint(points[3].x(), points[3].y(), z1)};
    DrawFourPoints();
}

// Sweeps one segment from z0 to z1. The second pair is listed in reverse so the outline does not
// cross itself. For example, HorizontalDepthPlane(left, top, right) gives (left, top, z0), (right,
// top, z0), (right, top, z1), (left, top, z1).
void TChartCanvas3D::QuadBetweenDepths(int x0, int y0, int x1, int y1, int z0, int z1)
{
    QuadFourPoints({QPoint(x0, y0), QPoint(x1, y1), QPoint(x1, y1), QPoint(x0, y0)}, z0, z1);
}

void TChartCanvas3D::RectangleAtDepth(const TRect &rect, int z)
{
    if (!Is3D()) {
        DrawRect(rect);
        return;
    }
    QuadAtDepth({rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}, z);
}

// Rectangles are batched into one Qt call only when the view is flat and no outline is drawn.
// Otherwise each rectangle is filled and outlined before the next one, so overlaps stack in the
// given order. Empty rectangles are skipped.
void TChartCanvas3D::RectanglesAtDepth(std::span<const TRect> rects, int z)
{
    // Qt fills all the rectangles of one call before it outlines them.
    if (Is3D() || PenVisible()) {
        for (const TRect &rect : rects)
            RectangleAtDepth(rect, z);
        return;
    }
    QPainter *painter = ActivePainter();
    if (!painter)
        return;
    // clear() keeps the buffer's capacity, so the next batch reuses it.
    m_rects.clear();
    for (const TRect &rect : rects) {
        if (!rect.Normalized().IsEmpty())
            m_rects.append(ShapeBox(rect));
    }
    painter->drawRects(m_rects.constData(), int(m_rects.size()));
}

void TChartCanvas3D::HorizontalDepthPlane(int left, int top, int right, int z0, int z1)
{
    QuadBetweenDepths(left, top, right, top, z0, z1);
}

void TChartCanvas3D::VerticalDepthPlane(int left, int top, int bottom, int z0, int z1)
{
    QuadBetweenDepths(left, top, left, bottom, z0, z1);
}

void TChartCanvas3D::PolygonAtDepth(std::span<const QPoint> points, int z)
{
    if (!Is3D()) {
        DrawPolygon(points);
        return;
    }
    QPolygon projected;
    projected.reserve(qsizetype(points.size()));
    for (const QPoint &p : points)
        projected << ProjectPoint(p.x(), p.y(), z);
    DrawPolygon(projected);
}

// Goes through PolygonAtDepth, so in flat mode the points are drawn without projection.
void TChartCanvas3D::TriangleAtDepth(QPoint p1, QPoint p2, QPoint p3, int z)
{
    const std::array<QPoint, 3> points{p1, p2, p3};
    PolygonAtDepth(points, z);
}

// The points are drawn as given, without projection. The brush colour changes only when the brush
// is not clear.
void TChartCanvas3D::TriangleColoured(const std::array<QPoint, 3> &points, const std::array<TColor, 3> &colors)
{
    if (m_brush.Style != bsClear)
        SetBrushColor(colors[0]);
    DrawPolygon(points);
}

// In 3D the top and right faces are drawn first with a fill darkened by 32 per channel; for
// example, (200, 100, 20) becomes (168, 68, 0). The front colour is then restored, to the brush
// for solid fills or to the background for hatched ones, matching what DarkenFill changed. Last,
// the front face at z0 is drawn over the two side faces.
void TChartCanvas3D::DrawBox(int left, int right, int top, int bottom, int z0, int z1, bool darkSides)
{
    if (Is3D()) {
        // The top and right faces, seen from the front-left above, behind the front face.
        const TColor front = m_brush.Color;
        if (darkSides)
            DarkenFill(front, 32);
        HorizontalDepthPlane(left, top, right, z0, z1);
        VerticalDepthPlane(right, top, bottom, z0, z1);
        if (darkSides && m_brush.Style == bsSolid)
            SetBrushColor(front);
        else if (darkSides)
            SetBackgroundColor(front);
    }
    RectangleAtDepth({left, top, right, bottom}, z0);
}

// Only the two ends are projected, so the head's width and height are screen pixels and do not
// follow the zoom. For example, from (0, 0) to (10, 0) with width 4 and height 6, the head base is
// (4, 0) and its corners are (4, 2) and (4, -2). A zero-length arrow draws nothing.
void TChartCanvas3D::DrawArrow(bool filled, QPoint from, QPoint to, int headWidth, int headHeight, int z)
{
    const QPoint a = ProjectPoint(from.x(), from.y(), z);
    const QPoint b = ProjectPoint(to.x(), to.y(), z);
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    // Unit vectors along and across the arrow.
    const double ux = dx / length;
    const double uy = dy / length;
    const double baseX = b.x() - ux * headHeight;
    const double baseY = b.y() - uy * headHeight;
    const double half = headWidth / 2.0;
    const QPoint left(int(std::lround(baseX - uy * half)), int(std::lround(baseY + ux * half)));
    const QPoint right(int(std::lround(baseX + uy * half)), int(std::lround(baseY - ux * half)));
    const QPoint base(int(std::lround(baseX)), int(std::lround(baseY)));

    // A filled arrow's shaft stops at the head's base instead of running into the triangle.
    DrawLine(a.x(), a.y(), filled ? base.x() : b.x(), filled ? base.y() : b.y());
    if (filled) {
        const std::array<QPoint, 3> head{b, left, right};
        DrawPolygon(head);
    } else {
        DrawLine(left.x(), left.y(), b.x(), b.y());
        DrawLine(right.x(), right.y(), b.x(), b.y());
    }
}

void TChartCanvas3D::PaintTextAtDepth(int x, int y, int z, const QString &text)
{
    const QPoint p = ProjectPoint(x, y, z);
    DrawZoomedText(p.x(), p.y(), text, 0.0);
}

// Only the anchor is projected; the text itself is not skewed by depth.
void TChartCanvas3D::PaintRotatedTextAtDepth(int x, int y, int z, const QString &text, double angle)
{
    const QPoint p = ProjectPoint(x, y, z);
    PaintRotatedText(p.x(), p.y(), text, angle);
}

} // namespace kyr
