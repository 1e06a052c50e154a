#pragma once

// The pieces the figures are built from, and the mirrors and quarter turns that make one figure
// out of another.
#include "widgets/figure_box.h"
#include "widgets/figure_geometry.h"

#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QTransform>

#include <initializer_list>

namespace kyr::figure {

using Builder = FigureDrawing (*)(const FigureBox &box);

// A figure that is all outline: filled, or the clip of a gradient, and outlined.
FigureDrawing Filled(QPainterPath body);

QPainterPath Polygon(std::initializer_list<QPoint> corners);
QPainterPath Polyline(const QPolygon &points);

// Open strokes drawn as one.
QPainterPath Joined(std::initializer_list<QPainterPath> parts);

// Shapes given by a box with exclusive right and bottom edges: they cover the columns left to
// right - 1 and the rows top to bottom - 1.
QPainterPath Rectangle(int left, int top, int right, int bottom);
QPainterPath Ellipse(int left, int top, int right, int bottom);
QPainterPath WholeBox(const FigureBox &box);
// The circle of the given diameter centred in the figure's box.
QPainterPath CentredCircle(const FigureBox &box, int diameter);

// Half of the ellipse around `centre` with the radii `rx` and `ry`: the half that starts at
// `startAngle` (degrees counter-clockwise from three o'clock) and turns counter-clockwise.
// Closed by its chord, or left open as an arc.
enum class Chord { Closed, Open };
QPainterPath HalfEllipse(QPointF centre, qreal rx, qreal ry, qreal startAngle, Chord chord);

// The half of the ellipse in a box like Ellipse's, closed by its chord.
QPainterPath HalfEllipseInBox(int left, int top, int right, int bottom, qreal startAngle);

// One region covering all the parts, outlined round its edge only.
QPainterPath United(std::initializer_list<QPainterPath> parts);
// The outline with holes cut out of it; the holes lie inside it and apart from one another, so
// the even-odd rule leaves exactly the region between.
QPainterPath WithHoles(QPainterPath outline, std::initializer_list<QPainterPath> holes);

// A closed outline with the symmetry of the box: `topRight` runs clockwise from the top edge
// round the top-right corner to the right edge; the other three corners are its mirror images.
QPainterPath FourFold(const FigureBox &box, std::initializer_list<QPoint> topRight);

FigureDrawing Transformed(const FigureDrawing &drawing, const QTransform &transform);
QTransform MirrorLeftRight(const FigureBox &box);
QTransform MirrorTopBottom(const FigureBox &box);

// The figure built by F, mirrored left to right or top to bottom inside the same box.
template <Builder F>
FigureDrawing MirroredX(const FigureBox &box)
{
    return Transformed(F(box), MirrorLeftRight(box));
}

template <Builder F>
FigureDrawing MirroredY(const FigureBox &box)
{
    return Transformed(F(box), MirrorTopBottom(box));
}

// The figure built by F in the transposed box, transposed back: what runs to the right in F
// runs down, what points up points left.
template <Builder F>
FigureDrawing Transposed(const FigureBox &box)
{
    return Transformed(F(box.Transposed()), QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace kyr::figure
