// Box shapes and outlines with curves. Ovals that overlap are united into one region, holes are
// cut out of it.
#include "widgets/figure_builders.h"
#include "widgets/figure_paths.h"

#include <algorithm>

namespace kyr::figure {

namespace {

QPainterPath WholeEllipse(const FigureBox &b)
{
    return Ellipse(b.X, b.Y, b.X + b.W, b.Y + b.H);
}

// The box with a hole inset by `dx` and `dy` on every side.
QPainterPath FrameWithBorder(const FigureBox &b, int dx, int dy)
{
    return WithHoles(WholeBox(b), {Rectangle(b.X + dx, b.Y + dy, b.X + b.W - dx, b.Y + b.H - dy)});
}

QPainterPath BoxWithRoundHole(const FigureBox &b, int diameter)
{
    return WithHoles(WholeBox(b), {CentredCircle(b, diameter)});
}

} // namespace

FigureDrawing RectangleFigure(const FigureBox &b)
{
    return Filled(WholeBox(b));
}

// The corner ellipse is S div 4 wide and high.
FigureDrawing RoundRectFigure(const FigureBox &b)
{
    const qreal radius = (b.S / 4) / 2.0;
    QPainterPath path;
    path.addRoundedRect(QRectF(b.X, b.Y, b.W - 1, b.H - 1), radius, radius);
    return Filled(path);
}

FigureDrawing EllipseFigure(const FigureBox &b)
{
    return Filled(WholeEllipse(b));
}

// The lower half of an ellipse centred on the top edge: a bowl open at the top.
FigureDrawing BowlUp(const FigureBox &b)
{
    const qreal rx = (b.W - 1) / 2.0;
    return Filled(HalfEllipse({b.X + rx, qreal(b.Y)}, rx, b.H - 1, 180, Chord::Closed));
}

// Puffs on a flat-bottomed base, the biggest one to the right of the middle.
FigureDrawing CloudLeft(const FigureBox &b)
{
    return Filled(United({Ellipse(b.X, b.Y + b.H3, b.X + b.W2, b.Y + b.H),
                          Ellipse(b.X + b.W4, b.Y, b.X + b.W - b.W8, b.Y + b.H - b.H4),
                          Ellipse(b.X + b.W2, b.Y + b.H3, b.X + b.W, b.Y + b.H),
                          Ellipse(b.X + b.W8, b.Y + b.H2, b.X + b.W - b.W8, b.Y + b.H)}));
}

// Two ovals side by side, overlapping by a quarter of the width.
FigureDrawing DoubleOval(const FigureBox &b)
{
    const int ovalWidth = b.W2 + b.W8;
    return Filled(United(
        {Ellipse(b.X, b.Y, b.X + ovalWidth, b.Y + b.H), Ellipse(b.X + b.W - ovalWidth, b.Y, b.X + b.W, b.Y + b.H)}));
}

FigureDrawing Torus(const FigureBox &b)
{
    return Filled(WithHoles(WholeEllipse(b), {Ellipse(b.X + b.W4, b.Y + b.H4, b.X + b.W - b.W4, b.Y + b.H - b.H4)}));
}

FigureDrawing Frame(const FigureBox &b)
{
    return Filled(FrameWithBorder(b, b.W8, b.H8));
}

FigureDrawing FrameNarrow(const FigureBox &b)
{
    return Filled(FrameWithBorder(b, b.W16, b.H16));
}

// Round holes at a third and two thirds of the width, as large as the ellipse leaves room for.
FigureDrawing TwoHoles(const FigureBox &b)
{
    const int diameter = std::min(b.W4, b.H2);
    const int top = b.Y + (b.H - diameter) / 2;
    const int left = b.X + b.W3 - diameter / 2;
    const int right = b.X + b.W - b.W3 + diameter / 2;
    return Filled(WithHoles(
        WholeEllipse(b),
        {Ellipse(left, top, left + diameter, top + diameter), Ellipse(right - diameter, top, right, top + diameter)}));
}

FigureDrawing OneHole(const FigureBox &b)
{
    return Filled(BoxWithRoundHole(b, b.S / 2));
}

FigureDrawing OneHoleBig(const FigureBox &b)
{
    return Filled(BoxWithRoundHole(b, b.S / 2 + b.S / 4));
}

// The lower two thirds a rectangle, the top third half an ellipse on it.
FigureDrawing PistacheTop(const FigureBox &b)
{
    const qreal rx = (b.W - 1) / 2.0;
    const int joint = b.Y + b.H3;
    QPainterPath path;
    path.moveTo(b.R(), b.B());
    path.lineTo(b.R(), joint);
    path.connectPath(HalfEllipse({b.X + rx, qreal(joint)}, rx, b.H3, 0, Chord::Open));
    path.lineTo(b.X, b.B());
    path.closeSubpath();
    return Filled(path);
}

// Four round petals about a round heart: the heart moved a quarter of the box each way.
FigureDrawing Flower(const FigureBox &b)
{
    const QPainterPath heart = Ellipse(b.X + b.W4, b.Y + b.H4, b.X + b.W - b.W4, b.Y + b.H - b.H4);
    return Filled(United({heart, heart.translated(0, -b.H4), heart.translated(b.W4, 0), heart.translated(0, b.H4),
                          heart.translated(-b.W4, 0)}));
}

} // namespace kyr::figure
