/*
 * Builds the path pieces the figures are made of, in pixel terms. Rectangle and Ellipse take
 * exclusive right and bottom edges and shrink by one, so each path point is a pixel the one-pixel
 * outline passes through. United merges overlapping parts into one polygon. WithHoles relies on
 * the even-odd rule. FourFold mirrors one corner's point list into a symmetric closed outline.
 * Transformed maps every path and the label point of a drawing, and the mirror and transpose
 * templates build on it.
 */
#include "widgets/figure_paths.h"

#include <QList>
#include <QPolygon>

#include <algorithm>

namespace kyr::figure {

namespace {

// A mirror reverses the direction an outline runs, so mirrored corners are appended backwards to
// keep the outline going round one way.
enum class Order { Forward, Backward };

// Appends the corners as `transform` maps them, in the given order, leaving out a corner that
// repeats the one before it.
void AppendCorners(QList<QPoint> &outline, std::initializer_list<QPoint> corners, const QTransform &transform,
                   Order order)
{
    QList<QPoint> mapped;
    for (const QPoint &corner : corners)
        mapped.append(transform.map(corner));
    if (order == Order::Backward)
        std::reverse(mapped.begin(), mapped.end());
    // A corner lying on a mirror axis maps onto itself. This check keeps it from appearing twice
    // in a row.
    for (const QPoint &corner : std::as_const(mapped)) {
        if (outline.isEmpty() || outline.last() != corner)
            outline.append(corner);
    }
}

} // namespace

FigureDrawing Filled(QPainterPath body)
{
    return {.Body = std::move(body)};
}

QPainterPath Polygon(std::initializer_list<QPoint> corners)
{
    QPainterPath path = Polyline(QPolygon(QList<QPoint>(corners)));
    path.closeSubpath();
    return path;
}

QPainterPath Polyline(const QPolygon &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}

QPainterPath Joined(std::initializer_list<QPainterPath> parts)
{
    QPainterPath path;
    for (const QPainterPath &part : parts)
        path.addPath(part);
    return path;
}

QPainterPath Rectangle(int left, int top, int right, int bottom)
{
    QPainterPath path;
    // Width is right - left - 1. For example, left 0 and right 10 give a rectangle from 0 to 9, so
    // the stroke covers columns 0 and 9: ten columns in all.
    path.addRect(QRectF(left, top, right - left - 1, bottom - top - 1));
    return path;
}

QPainterPath Ellipse(int left, int top, int right, int bottom)
{
    QPainterPath path;
    path.addEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
    return path;
}

QPainterPath WholeBox(const FigureBox &box)
{
    return Rectangle(box.X, box.Y, box.X + box.W, box.Y + box.H);
}

QPainterPath CentredCircle(const FigureBox &box, int diameter)
{
    // For example, a width of 20 and a diameter of 7 give left = X + 6. The circle then spans
    // columns X + 6 to X + 12, with six free columns on the left and seven on the right.
    const int left = box.X + (box.W - diameter) / 2;
    const int top = box.Y + (box.H - diameter) / 2;
    return Ellipse(left, top, left + diameter, top + diameter);
}

QPainterPath HalfEllipse(QPointF centre, qreal rx, qreal ry, qreal startAngle, Chord chord)
{
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QPainterPath path;
    // Moves to the arc's start without drawing, so the path does not begin with a line from the
    // origin.
    path.arcMoveTo(bounds, startAngle);
    path.arcTo(bounds, startAngle, 180);
    // The closing segment is the chord between the arc's ends.
    if (chord == Chord::Closed)
        path.closeSubpath();
    return path;
}

QPainterPath HalfEllipseInBox(int left, int top, int right, int bottom, qreal startAngle)
{
    // For example, left 0 and right 11 give rx 5 and centre 5, so the half ellipse spans columns 0
    // to 10, as Ellipse would.
    const qreal rx = (right - left - 1) / 2.0;
    const qreal ry = (bottom - top - 1) / 2.0;
    return HalfEllipse({left + rx, top + ry}, rx, ry, startAngle, Chord::Closed);
}

QPainterPath United(std::initializer_list<QPainterPath> parts)
{
    // Uniting flattened outlines is several times faster than uniting curves, and the flattening
    // stays well within a pixel.
    QPolygonF united;
    // Each part's curves are flattened by toFillPolygon and merged into the running polygon, which
    // starts empty.
    for (const QPainterPath &part : parts)
        united = united.united(part.toFillPolygon());
    QPainterPath path;
    path.addPolygon(united);
    path.closeSubpath();
    return path;
}

QPainterPath WithHoles(QPainterPath outline, std::initializer_list<QPainterPath> holes)
{
    // With the even-odd rule, points inside a hole lie inside two subpaths and stay unfilled,
    // whichever way the hole runs.
    outline.setFillRule(Qt::OddEvenFill);
    for (const QPainterPath &hole : holes)
        outline.addPath(hole);
    return outline;
}

QPainterPath FourFold(const FigureBox &box, std::initializer_list<QPoint> topRight)
{
    const QTransform mirrorX = MirrorLeftRight(box);
    const QTransform mirrorY = MirrorTopBottom(box);
    QList<QPoint> outline;
    AppendCorners(outline, topRight, QTransform(), Order::Forward);
    // The four passes go round clockwise: the given corner, bottom-right, bottom-left, top-left.
    // The mirrored passes alternate direction to keep that order.
    AppendCorners(outline, topRight, mirrorY, Order::Backward);
    AppendCorners(outline, topRight, mirrorX * mirrorY, Order::Forward);
    AppendCorners(outline, topRight, mirrorX, Order::Backward);
    QPainterPath path = Polyline(QPolygon(outline));
    path.closeSubpath();
    return path;
}

FigureDrawing Transformed(const FigureDrawing &drawing, const QTransform &transform)
{
    // Copying first keeps CoilColor; only the geometry is mapped.
    FigureDrawing result = drawing;
    result.Body = transform.map(drawing.Body);
    result.Coil = transform.map(drawing.Coil);
    result.Lines = transform.map(drawing.Lines);
    // The label's anchor point moves with the figure.
    if (drawing.FlowLabelTop)
        result.FlowLabelTop = transform.map(*drawing.FlowLabelTop);
    return result;
}

QTransform MirrorLeftRight(const FigureBox &box)
{
    // This gives x' = X + R - x, so X and R swap. For example, with X 2 and R 11, column 2 maps to
    // 11 and column 5 maps to 8.
    return {-1, 0, 0, 1, qreal(box.X + box.R()), 0};
}

QTransform MirrorTopBottom(const FigureBox &box)
{
    // This gives y' = Y + B - y, so the top and bottom rows swap, in the same way as the
    // left-right mirror.
    return {1, 0, 0, -1, 0, qreal(box.Y + box.B())};
}

} // namespace kyr::figure
