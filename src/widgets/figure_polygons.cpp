// Straight-edged outlines. Corner lists run round the outline in drawing order; the symmetric
// ones give one corner of the box and have FourFold mirror it into the other three.
#include "widgets/figure_builders.h"
#include "widgets/figure_paths.h"

namespace kyr::figure {

FigureDrawing House(const FigureBox &b)
{
    return Filled(Polygon({{b.X + b.W2, b.Y}, {b.R(), b.Y + b.H2}, {b.R(), b.B()}, {b.X, b.B()}, {b.X, b.Y + b.H2}}));
}

FigureDrawing TriangleRight(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y}, {b.R(), b.Y + b.H2}, {b.X, b.B()}}));
}

FigureDrawing TriangleUp(const FigureBox &b)
{
    return Filled(Polygon({{b.X + b.W2, b.Y}, {b.R(), b.B()}, {b.X, b.B()}}));
}

FigureDrawing TriangleLeft(const FigureBox &b)
{
    return Filled(Polygon({{b.R(), b.Y}, {b.R(), b.B()}, {b.X, b.Y + b.H2}}));
}

FigureDrawing TriangleDown(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y}, {b.R(), b.Y}, {b.X + b.W2, b.B()}}));
}

// A shaft H8 thick and a head W4 long.
FigureDrawing ArrowRight(const FigureBox &b)
{
    const int headStart = b.R() - b.W4;
    const int shaftTop = b.Y + b.H2 - b.H16;
    const int shaftBottom = b.Y + b.H2 + b.H16;
    return Filled(Polygon({{b.X, shaftTop},
                           {headStart, shaftTop},
                           {headStart, b.Y},
                           {b.R(), b.Y + b.H2},
                           {headStart, b.B()},
                           {headStart, shaftBottom},
                           {b.X, shaftBottom}}));
}

FigureDrawing Diamond(const FigureBox &b)
{
    return Filled(Polygon({{b.X + b.W2, b.Y}, {b.R(), b.Y + b.H2}, {b.X + b.W2, b.B()}, {b.X, b.Y + b.H2}}));
}

// Corners cut by a third of the box.
FigureDrawing Octagon(const FigureBox &b)
{
    return Filled(Polygon({{b.X + b.W3, b.Y},
                           {b.R() - b.W3, b.Y},
                           {b.R(), b.Y + b.H3},
                           {b.R(), b.B() - b.H3},
                           {b.R() - b.W3, b.B()},
                           {b.X + b.W3, b.B()},
                           {b.X, b.B() - b.H3},
                           {b.X, b.Y + b.H3}}));
}

FigureDrawing Hexagon(const FigureBox &b)
{
    return Filled(Polygon({{b.X + b.W2, b.Y},
                           {b.R(), b.Y + b.H4},
                           {b.R(), b.B() - b.H4},
                           {b.X + b.W2, b.B()},
                           {b.X, b.B() - b.H4},
                           {b.X, b.Y + b.H4}}));
}

FigureDrawing HexagonFlat(const FigureBox &b)
{
    return Filled(Polygon({{b.X + b.W4, b.Y},
                           {b.R() - b.W4, b.Y},
                           {b.R(), b.Y + b.H2},
                           {b.R() - b.W4, b.B()},
                           {b.X + b.W4, b.B()},
                           {b.X, b.Y + b.H2}}));
}

// Open at the top; legs W4 and base H4 thick.
FigureDrawing UBarUp(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y},
                           {b.X + b.W4, b.Y},
                           {b.X + b.W4, b.B() - b.H4},
                           {b.R() - b.W4, b.B() - b.H4},
                           {b.R() - b.W4, b.Y},
                           {b.R(), b.Y},
                           {b.R(), b.B()},
                           {b.X, b.B()}}));
}

// A chair in profile, its back on the right.
FigureDrawing ChairLeft(const FigureBox &b)
{
    return Filled(Polygon({{b.R(), b.Y},
                           {b.R() - b.W4, b.Y},
                           {b.R() - b.W4, b.Y + b.H2},
                           {b.X, b.Y + b.H2},
                           {b.X, b.B()},
                           {b.X + b.W4, b.B()},
                           {b.X + b.W4, b.B() - b.H4},
                           {b.R() - b.W4, b.B() - b.H4},
                           {b.R() - b.W4, b.B()},
                           {b.R(), b.B()}}));
}

// Full-width flanges H4 thick at the top and bottom, the web W4 in from either side.
FigureDrawing IBar(const FigureBox &b)
{
    return Filled(FourFold(b, {{b.R(), b.Y}, {b.R(), b.Y + b.H4}, {b.R() - b.W4, b.Y + b.H4}}));
}

FigureDrawing FourPoint(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y},
                           {b.X + b.W2, b.Y + b.H4},
                           {b.R(), b.Y},
                           {b.R() - b.W4, b.Y + b.H2},
                           {b.R(), b.B()},
                           {b.X + b.W2, b.B() - b.H4},
                           {b.X, b.B()},
                           {b.X + b.W4, b.Y + b.H2}}));
}

// Touches the box at its corners and at the middle of each edge, dipping in between: H8 deep
// on the top and bottom, W8 on the sides.
FigureDrawing Waggle(const FigureBox &b)
{
    return Filled(FourFold(b,
                           {{b.R() - b.W2, b.Y},
                            {b.R() - b.W4, b.Y + b.H8},
                            {b.R(), b.Y},
                            {b.R() - b.W8, b.Y + b.H4},
                            {b.R(), b.B() - b.H2}}));
}

// An L: the upright W4 thick on the left, the foot H4 thick along the bottom.
FigureDrawing LBarLeft(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y},
                           {b.X + b.W4, b.Y},
                           {b.X + b.W4, b.B() - b.H4},
                           {b.R(), b.B() - b.H4},
                           {b.R(), b.B()},
                           {b.X, b.B()}}));
}

// Each corner stepped in twice: W4 then W8 along the width, H8 then H4 down the height.
FigureDrawing Moret(const FigureBox &b)
{
    return Filled(FourFold(b,
                           {{b.R() - b.W4, b.Y},
                            {b.R() - b.W4, b.Y + b.H8},
                            {b.R() - b.W8, b.Y + b.H8},
                            {b.R() - b.W8, b.Y + b.H4},
                            {b.R(), b.Y + b.H4}}));
}

// Bars H4 thick along the top and bottom, joined by a diagonal W4 wide.
FigureDrawing LetterZ(const FigureBox &b)
{
    return Filled(Polygon({{b.X, b.Y},
                           {b.R(), b.Y},
                           {b.R(), b.Y + b.H4},
                           {b.X + b.W4, b.B() - b.H4},
                           {b.R(), b.B() - b.H4},
                           {b.R(), b.B()},
                           {b.X, b.B()},
                           {b.X, b.B() - b.H4},
                           {b.R() - b.W4, b.Y + b.H4},
                           {b.X, b.Y + b.H4}}));
}

// A V-shaped notch in the middle of every edge, H4 deep at the top and bottom, W4 at the sides.
FigureDrawing Matta(const FigureBox &b)
{
    return Filled(FourFold(b,
                           {{b.R() - b.W2, b.Y + b.H4},
                            {b.R() - b.W2 + b.W8, b.Y},
                            {b.R(), b.Y},
                            {b.R(), b.B() - b.H2 - b.H8},
                            {b.R() - b.W4, b.B() - b.H2}}));
}

} // namespace kyr::figure
