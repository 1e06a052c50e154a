// Process-plant symbols: valves, coolers, pipes, pumps, heaters and open arcs.
#include "widgets/figure_builders.h"
#include "widgets/figure_paths.h"

#include <QPolygon>

#include <algorithm>

namespace kyr::figure {

namespace {

// Line colours of the cooler coils (the pen keeps its own colour for everything else).
constexpr QRgb kCoolerCoil = qRgb(0, 0, 255);
constexpr QRgb kSingleCoolerCoil = qRgb(255, 0, 0);

// A horizontal bow-tie from row `top` to the bottom of the box: two triangles meeting in the middle.
QPainterPath LowBowTie(const FigureBox &b, int top)
{
    return Polygon({{b.X, top}, {b.R(), b.B()}, {b.R(), top}, {b.X, b.B()}});
}

// The stem of an actuated valve, from the crossing of its bow-tie up to `topRow`.
QPainterPath Stem(const FigureBox &b, int bowTieTop, int topRow)
{
    const int column = b.X + b.W2;
    return Polyline({{column, (bowTieTop + b.B()) / 2}, {column, topRow}});
}

QPainterPath BottomRow(const FigureBox &b)
{
    return Polyline({{b.X, b.B()}, {b.R(), b.B()}});
}

// The pump's radius: half the smaller side, or less where the foot below the body would leave
// the box, so that the whole pump stays inside it.
int PumpRadius(const FigureBox &b)
{
    int d = std::min(b.S / 2, (b.W - 1) / 2);
    while (d > 0 && 2 * d + d / 3 > b.H - 1)
        --d;
    return d;
}

} // namespace

FigureDrawing Valve(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y}, {b.R(), b.B()}, {b.R(), b.Y}, {b.X, b.B()}}));
}

FigureDrawing ValveUp(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y}, {b.R(), b.Y}, {b.X, b.B()}, {b.R(), b.B()}}));
}

// A bow-tie in the lower part with a stem up to a half-disc actuator.
FigureDrawing ValveAuto(const FigureBox &b)
{
    const int top = b.Y + b.H2 - b.H8;
    const QPainterPath actuator = HalfEllipseInBox(b.X + b.W4, b.Y, b.X + b.W - b.W4, b.Y + b.W2, 0);
    return {.Body = United({LowBowTie(b, top), actuator}), .Lines = Stem(b, top, b.Y + b.W4 - 1)};
}

// An upright bow-tie on the left, its stem running right to the right half of a disc.
FigureDrawing ValveAutoRight(const FigureBox &b)
{
    const int right = b.X + b.W2 + b.W8;
    const int stemEnd = b.X + b.W - b.H4;
    const QPainterPath actuator = HalfEllipseInBox(b.X + b.W - b.H2, b.Y + b.H4, b.X + b.W, b.Y + b.H - b.H4, -90);
    return {.Body = United({Polygon({{b.X, b.Y}, {right, b.Y}, {b.X, b.B()}, {right, b.B()}}), actuator}),
            .Lines = Polyline({{(b.X + right) / 2, b.Y + b.H2}, {stemEnd, b.Y + b.H2}})};
}

// As the actuated valve, with a box for the actuator carrying "MF". The stem stops at the box,
// so it does not show through a gradient fill.
FigureDrawing ValveMFC(const FigureBox &b)
{
    const int top = b.Y + b.H2 - b.H8;
    const int actuatorBottom = b.Y + b.W4 + b.W8;
    const QPainterPath actuator = Rectangle(b.X + b.W8, b.Y, b.X + b.W - b.W8, actuatorBottom);
    return {.Body = United({LowBowTie(b, top), actuator}),
            .Lines = Stem(b, top, actuatorBottom - 1),
            .FlowLabelTop = QPoint(b.X + b.W2, b.Y + 1)};
}

// A box split across the middle, a blue coil zig-zagging from the top centre to the side edges
// and back to the bottom centre: an H8 step, then H4 steps.
FigureDrawing Cooler(const FigureBox &b)
{
    const int firstTurn = b.Y + b.H8;
    const QPainterPath coil = Polyline({{b.X + b.W2, b.Y},
                                        {b.X, firstTurn},
                                        {b.R(), firstTurn + b.H4},
                                        {b.X, firstTurn + 2 * b.H4},
                                        {b.R(), firstTurn + 3 * b.H4},
                                        {b.X + b.W2, b.B()}});
    return {.Body = WholeBox(b),
            .Coil = coil,
            .CoilColor = QColor(kCoolerCoil),
            .Lines = Joined({Polyline({{b.X, b.Y + b.H2}, {b.R(), b.Y + b.H2}}), BottomRow(b)})};
}

// A box with a red coil down the middle, swinging W4 to either side at every H8.
FigureDrawing CoolerSingle(const FigureBox &b)
{
    QPolygon coil{QPoint(b.X + b.W2, b.Y)};
    for (int turn = 1; turn < 8; ++turn)
        coil << QPoint(b.X + b.W2 + (turn % 2 ? -b.W4 : b.W4), b.Y + turn * b.H8);
    coil << QPoint(b.X + b.W2, b.B());
    return {.Body = WholeBox(b), .Coil = Polyline(coil), .CoilColor = QColor(kSingleCoolerCoil), .Lines = BottomRow(b)};
}

FigureDrawing Line(const FigureBox &b)
{
    return {.Lines = Polyline({{b.X, b.Y + b.H2}, {b.R(), b.Y + b.H2}})};
}

FigureDrawing LineUp(const FigureBox &b)
{
    return {.Lines = Polyline({{b.X + b.W2, b.Y}, {b.X + b.W2, b.B()}})};
}

// A round body standing on a foot, a line from the centre to the right and the outlet along the
// top to the left.
FigureDrawing PumpLeft(const FigureBox &b)
{
    const int d = PumpRadius(b);
    const int cx = (b.X + b.R()) / 2;
    const int cy = b.Y + d;
    const int footRow = cy + d + d / 3;
    return {.Body = United(
                {Polygon({{cx, cy}, {cx - d, footRow}, {cx + d, footRow}}), Ellipse(cx - d, b.Y, cx + d, b.Y + 2 * d)}),
            .Lines = Joined({Polyline({{cx, cy}, {cx + d - 1, cy}}), Polyline({{cx, b.Y}, {cx - d, b.Y}})})};
}

// A coil across the whole width in steps of H8, both ends on the right edge.
FigureDrawing HeaterLeft(const FigureBox &b)
{
    QPolygon coil;
    for (int turn = 0; turn < 8; ++turn)
        coil << QPoint(turn % 2 ? b.X : b.R(), b.Y + turn * b.H8);
    coil << QPoint(b.R(), b.B());
    return {.Lines = Polyline(coil)};
}

// The lower half of an ellipse centred on the top edge, left open: a cup.
FigureDrawing HalfCircleUp(const FigureBox &b)
{
    const qreal rx = (b.W - 1) / 2.0;
    return {.Lines = HalfEllipse({b.X + rx, qreal(b.Y)}, rx, b.H - 1, 180, Chord::Open)};
}

} // namespace kyr::figure
