#pragma once

// The figures that are drawn in their own right; the others are their mirror images or quarter
// turns (see the kind table in figure_geometry.cpp).
#include "widgets/figure_box.h"
#include "widgets/figure_geometry.h"

namespace kyr::figure {

// Box shapes, ovals, holes and other outlines with curves (figure_rounded.cpp).
FigureDrawing RectangleFigure(const FigureBox &box);
FigureDrawing RoundRectFigure(const FigureBox &box);
FigureDrawing EllipseFigure(const FigureBox &box);
FigureDrawing BowlUp(const FigureBox &box);
FigureDrawing CloudLeft(const FigureBox &box);
FigureDrawing DoubleOval(const FigureBox &box);
FigureDrawing Torus(const FigureBox &box);
FigureDrawing Frame(const FigureBox &box);
FigureDrawing FrameNarrow(const FigureBox &box);
FigureDrawing TwoHoles(const FigureBox &box);
FigureDrawing OneHole(const FigureBox &box);
FigureDrawing OneHoleBig(const FigureBox &box);
FigureDrawing PistacheTop(const FigureBox &box);
FigureDrawing Flower(const FigureBox &box);

// Straight-edged outlines (figure_polygons.cpp).
FigureDrawing House(const FigureBox &box);
FigureDrawing TriangleRight(const FigureBox &box);
FigureDrawing TriangleUp(const FigureBox &box);
FigureDrawing TriangleLeft(const FigureBox &box);
FigureDrawing TriangleDown(const FigureBox &box);
FigureDrawing ArrowRight(const FigureBox &box);
FigureDrawing Diamond(const FigureBox &box);
FigureDrawing Octagon(const FigureBox &box);
FigureDrawing Hexagon(const FigureBox &box);
FigureDrawing HexagonFlat(const FigureBox &box);
FigureDrawing UBarUp(const FigureBox &box);
FigureDrawing ChairLeft(const FigureBox &box);
FigureDrawing IBar(const FigureBox &box);
FigureDrawing FourPoint(const FigureBox &box);
FigureDrawing Waggle(const FigureBox &box);
FigureDrawing LBarLeft(const FigureBox &box);
FigureDrawing Moret(const FigureBox &box);
FigureDrawing LetterZ(const FigureBox &box);
FigureDrawing Matta(const FigureBox &box);

// Process-plant symbols: valves, coolers, lines, pumps, heaters and arcs (figure_plant.cpp).
FigureDrawing Valve(const FigureBox &box);
FigureDrawing ValveUp(const FigureBox &box);
FigureDrawing ValveAuto(const FigureBox &box);
FigureDrawing ValveAutoRight(const FigureBox &box);
FigureDrawing ValveMFC(const FigureBox &box);
FigureDrawing Cooler(const FigureBox &box);
FigureDrawing CoolerSingle(const FigureBox &box);
FigureDrawing Line(const FigureBox &box);
FigureDrawing LineUp(const FigureBox &box);
FigureDrawing PumpLeft(const FigureBox &box);
FigureDrawing HeaterLeft(const FigureBox &box);
FigureDrawing HalfCircleUp(const FigureBox &box);

// Bodies in oblique view (figure_solids.cpp).
FigureDrawing CubeUpRight(const FigureBox &box);
FigureDrawing CubeHalf(const FigureBox &box);
FigureDrawing RoofRight(const FigureBox &box);
FigureDrawing RoofFront(const FigureBox &box);
FigureDrawing Pyramid(const FigureBox &box);

} // namespace kyr::figure
