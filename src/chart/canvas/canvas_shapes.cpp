// Lines, outlines and filled shapes of the canvas.
#include "chart/canvas/chart_canvas_3d.h"

#include "chart/canvas/copy_mode_scope.h"
#include "chart/canvas/direct_line_drawer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kyr {

void TChartCanvas3D::FlushPolyline()
{
    if (m_polyline.size() >= 2 && m_painter && PenVisible()) {
        // Plain solid lines of one or two pixels (series lines, axes, grids) go straight into the
        // pixels of an image surface when its painter state allows.
        const bool plain = m_pen.Style == psSolid && !m_pen.SmallDots && m_pen.Mode == pmCopy
            && (m_pen.Width <= 1 || m_pen.EndStyle == esRound);
        if (!plain || !DrawLinesDirect(*m_painter, m_polyline, ToQColor(m_pen.Color).rgb(), std::max(m_pen.Width, 1)))
            DrawPolylineWithQt(*m_painter);
    }
    // clear() keeps the capacity, so the next line reuses the storage.
    m_polyline.clear();
}

void TChartCanvas3D::DrawPolylineWithQt(QPainter &painter)
{
    if (m_pen.Width > 1 && !m_pen.SmallDots) {
        // Qt strokes a wide polyline as one path, which is far slower than linear when the line crosses
        // itself; separate segments, each with its own ends, are linear.
        m_segments.clear();
        for (qsizetype i = 1; i < m_polyline.size(); ++i)
            m_segments.append(QLine(m_polyline.at(i - 1), m_polyline.at(i)));
        painter.drawLines(m_segments);
        return;
    }
    // Qt leaves out the left or upper end of a thin line whatever its direction; the end point is
    // what must be left out. The pen has square caps (both ends drawn), and the last point moves back
    // along the line by one step of its longer axis, so exactly the end pixel goes.
    m_thinPolyline.clear();
    for (const QPoint &p : std::as_const(m_polyline))
        m_thinPolyline.append(p);
    QPointF &last = m_thinPolyline.last();
    const QPointF delta = last - m_thinPolyline.at(m_thinPolyline.size() - 2);
    last -= delta / std::max(std::abs(delta.x()), std::abs(delta.y()));
    // A line one pixel long has shrunk to its start point, which Qt does not draw as a line.
    if (m_thinPolyline.size() == 2 && m_thinPolyline.first() == m_thinPolyline.last())
        painter.drawPoint(m_thinPolyline.first());
    else
        painter.drawPolyline(m_thinPolyline);
}

void TChartCanvas3D::PenMoveTo(int x, int y)
{
    FlushPolyline();
    m_penPosition = {x, y};
}

void TChartCanvas3D::PenLineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to == m_penPosition)
        return;
    if (m_polyline.isEmpty())
        m_polyline.append(m_penPosition);
    m_polyline.append(to);
    m_penPosition = to;
}

void TChartCanvas3D::DrawLine(int x0, int y0, int x1, int y1)
{
    PenMoveTo(x0, y0);
    PenLineTo(x1, y1);
}

void TChartCanvas3D::HorizontalLine(int x0, int x1, int y)
{
    DrawLine(x0, y, x1, y);
}

void TChartCanvas3D::VerticalLine(int x, int y0, int y1)
{
    DrawLine(x, y0, x, y1);
}

void TChartCanvas3D::PaintPixel(int x, int y, TColor color)
{
    QPainter *painter = ActivePainter();
    if (!painter || color == clNone)
        return;
    CopyModeScope copy(*painter);
    painter->fillRect(x, y, 1, 1, ToQColor(color));
}

QRect TChartCanvas3D::ShapeBox(const TRect &rect) const
{
    const TRect r = rect.Normalized();
    // Qt's outline of a w x h rectangle covers w + 1 columns; without an outline the fill covers w.
    const int shrink = PenVisible() ? 1 : 0;
    return {r.Left, r.Top, r.Width() - shrink, r.Height() - shrink};
}

void TChartCanvas3D::DrawRectangle(int x0, int y0, int x1, int y1)
{
    QPainter *painter = ActivePainter();
    const TRect rect = TRect{x0, y0, x1, y1}.Normalized();
    if (!painter || rect.IsEmpty())
        return;
    painter->drawRect(ShapeBox(rect));
}

void TChartCanvas3D::DrawRect(const TRect &rect)
{
    DrawRectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TChartCanvas3D::FillRectangle(const TRect &rect)
{
    QPainter *painter = ActivePainter();
    const TRect r = rect.Normalized();
    if (!painter || r.IsEmpty())
        return;
    CopyModeScope copy(*painter);
    const QPen pen = painter->pen();
    painter->setPen(Qt::NoPen);
    painter->drawRect(r.ToQRect());
    painter->setPen(pen);
}

void TChartCanvas3D::EraseRect(const TRect &rect)
{
    FillRectangle(rect);
}

void TChartCanvas3D::DrawRoundRect(int x0, int y0, int x1, int y1, int cornerWidth, int cornerHeight)
{
    QPainter *painter = ActivePainter();
    const TRect rect = TRect{x0, y0, x1, y1}.Normalized();
    if (!painter || rect.IsEmpty())
        return;
    painter->drawRoundedRect(ShapeBox(rect), cornerWidth / 2.0, cornerHeight / 2.0, Qt::AbsoluteSize);
}

void TChartCanvas3D::DrawEllipse(int x1, int y1, int x2, int y2)
{
    QPainter *painter = ActivePainter();
    const TRect rect = TRect{x1, y1, x2, y2}.Normalized();
    if (!painter || rect.IsEmpty())
        return;
    painter->drawEllipse(ShapeBox(rect));
}

void TChartCanvas3D::DrawPolygon(std::span<const QPoint> points)
{
    QPainter *painter = ActivePainter();
    if (!painter || points.empty())
        return;
    painter->drawPolygon(points.data(), int(points.size()));
}

void TChartCanvas3D::DrawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DrawArcShape(false, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TChartCanvas3D::DrawPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DrawArcShape(true, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TChartCanvas3D::DrawArcShape(bool pie, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    QPainter *painter = ActivePainter();
    const TRect rect = TRect{x1, y1, x2, y2}.Normalized();
    if (!painter || rect.IsEmpty())
        return;
    // Qt measures arc angles on the circle the ellipse is stretched from, so a ray towards a point
    // becomes the angle of that point scaled to the unit circle.
    const double cx = (rect.Left + rect.Right) / 2.0;
    const double cy = (rect.Top + rect.Bottom) / 2.0;
    const double rx = rect.Width() / 2.0;
    const double ry = rect.Height() / 2.0;
    const auto angleOf
        = [&](int x, int y) { return std::atan2((cy - y) / ry, (x - cx) / rx) * 180.0 / std::numbers::pi; };
    const double start = angleOf(x3, y3);
    double span = angleOf(x4, y4) - start;
    if (span <= 0)
        span += 360.0;
    const int start16 = int(std::lround(start * 16));
    const int span16 = int(std::lround(span * 16));
    if (pie)
        painter->drawPie(ShapeBox(rect), start16, span16);
    else
        painter->drawArc(ShapeBox(rect), start16, span16);
}

void TChartCanvas3D::DrawDonutSlice(int xCenter, int yCenter, int xRadius, int yRadius, double startAngle,
                                    double endAngle, double holePercent)
{
    const int steps = std::clamp(int(std::lround((endAngle - startAngle) * 128 / std::numbers::pi)), 2, 128);
    const double holeX = xRadius * holePercent / 100.0;
    const double holeY = yRadius * holePercent / 100.0;
    std::array<QPoint, 256> points;
    const auto pointAt = [&](double radiusX, double radiusY, double angle) {
        return QPoint(xCenter + int(std::lround(radiusX * std::cos(angle))),
                      yCenter - int(std::lround(radiusY * std::sin(angle))));
    };
    for (int i = 0; i < steps; ++i) {
        const double angle = startAngle + (endAngle - startAngle) * i / (steps - 1);
        points[std::size_t(i)] = pointAt(xRadius, yRadius, angle);
        points[std::size_t(2 * steps - 1 - i)] = pointAt(holeX, holeY, angle);
    }
    DrawPolygon(std::span<const QPoint>(points.data(), std::size_t(2 * steps)));
}

void TChartCanvas3D::DrawGraphic(int x, int y, const QImage &picture)
{
    QPainter *painter = ActivePainter();
    if (!painter || picture.isNull())
        return;
    CopyModeScope copy(*painter);
    painter->drawImage(QPoint(x, y), picture);
}

void TChartCanvas3D::StretchGraphic(const TRect &rect, const QImage &picture)
{
    QPainter *painter = ActivePainter();
    if (!painter || picture.isNull())
        return;
    CopyModeScope copy(*painter);
    painter->drawImage(rect.ToQRect(), picture);
}

void TChartCanvas3D::DrawFrame3D(const TRect &rect, TColor topColor, TColor bottomColor, int width)
{
    // Bevel lines are always solid one-pixel lines, whatever pen was selected before.
    FlushPolyline();
    m_pen.Width = 1;
    m_pen.Style = psSolid;
    m_pen.SmallDots = false;
    TRect r{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
    for (int i = 0; i < width; ++i) {
        SetPenColor(topColor);
        PenMoveTo(r.Left, r.Bottom);
        PenLineTo(r.Left, r.Top);
        PenLineTo(r.Right, r.Top);
        SetPenColor(bottomColor);
        PenLineTo(r.Right, r.Bottom);
        PenLineTo(r.Left - 1, r.Bottom);
        r = r.Inflated(-1, -1);
    }
    FlushPolyline();
}

} // namespace kyr
