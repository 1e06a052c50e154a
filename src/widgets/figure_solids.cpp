// Bodies in oblique view: the front face low and left, the depth running W3 across and H3 up
// towards the top-right corner. The outline is the body's silhouette; the edges between visible
// faces are drawn inside it.
#include "widgets/figure_builders.h"
#include "widgets/figure_paths.h"

namespace kyr::figure {

FigureDrawing CubeUpRight(const FigureBox &b)
{
    const int frontRight = b.R() - b.W3;
    const int frontTop = b.Y + b.H3;
    const QPainterPath edges = Joined({Polyline({{b.X, frontTop}, {frontRight, frontTop}, {frontRight, b.B()}}),
                                       Polyline({{frontRight, frontTop}, {b.R(), b.Y}})});
    return {.Body = Polygon({{b.X, frontTop},
                             {b.X + b.W3, b.Y},
                             {b.R(), b.Y},
                             {b.R(), b.B() - b.H3},
                             {frontRight, b.B()},
                             {b.X, b.B()}}),
            .Lines = edges};
}

// A cube seen straight from the front and above: its top face narrows W8 on either side
// towards the back.
FigureDrawing CubeHalf(const FigureBox &b)
{
    const int frontTop = b.Y + b.H3;
    return {
        .Body = Polygon(
            {{b.X, frontTop}, {b.X + b.W8, b.Y}, {b.R() - b.W8, b.Y}, {b.R(), frontTop}, {b.R(), b.B()}, {b.X, b.B()}}),
        .Lines = Polyline({{b.X, frontTop}, {b.R(), frontTop}})};
}

// A gable roof with its long side to the front: the front slope runs up from the eaves to the
// ridge halfway back, the gable end shows on the right.
FigureDrawing RoofRight(const FigureBox &b)
{
    const int frontEaveEnd = b.R() - b.W3;
    const int ridgeEnd = frontEaveEnd + b.W3 / 2;
    return {.Body = Polygon(
                {{b.X, b.B()}, {b.X + b.W3 / 2, b.Y}, {ridgeEnd, b.Y}, {b.R(), b.B() - b.H3}, {frontEaveEnd, b.B()}}),
            .Lines = Polyline({{ridgeEnd, b.Y}, {frontEaveEnd, b.B()}})};
}

// A gable roof with its gable end to the front, the ridge running back from the gable's peak.
FigureDrawing RoofFront(const FigureBox &b)
{
    const int gableRight = b.R() - b.W3;
    const QPoint peak(b.X + (gableRight - b.X) / 2, b.Y + b.H3);
    return {.Body
            = Polygon({{b.X, b.B()}, peak, peak + QPoint(b.W3, -b.H3), {b.R(), b.B() - b.H3}, {gableRight, b.B()}}),
            .Lines = Polyline({peak, {gableRight, b.B()}})};
}

// The apex above the middle, the base's back edge H3 above the bottom.
FigureDrawing Pyramid(const FigureBox &b)
{
    const QPoint apex(b.X + b.W2, b.Y);
    const int frontRight = b.R() - b.W3;
    return {.Body = Polygon({{b.X, b.B()}, apex, {b.R(), b.B() - b.H3}, {frontRight, b.B()}}),
            .Lines = Polyline({apex, {frontRight, b.B()}})};
}

} // namespace kyr::figure
