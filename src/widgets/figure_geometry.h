#pragma once

#include "widgets/figure_box.h"
#include "widgets/figure_enums.h"

#include <QColor>
#include <QPainterPath>
#include <QPoint>

#include <optional>

namespace kyr {

// What one figure is made of, in the control's coordinates. A point of a path is the pixel the
// one-pixel outline passes through, so a figure spans its box's columns X to R and rows Y to B.
struct FigureDrawing
{
    // The closed outline: filled with the brush, or the clip of a gradient fill, then outlined
    // with the pen. Holes are cut out of it and overlapping ellipses united, so it is one region.
    // Empty for the open figures (lines, arcs, heater coils).
    QPainterPath Body{};
    // A cooler's coil, drawn in its own colour over the body.
    QPainterPath Coil{};
    QColor CoilColor{};
    // Drawn with the pen alone after the body and the coil: inner edges, stems, open strokes.
    QPainterPath Lines{};
    // The top centre of the "MF" label of the mass-flow valve.
    std::optional<QPoint> FlowLabelTop{};
};

// The figure of `kind` in `box`; nothing at all when the box has no room (a pen wider than the
// control).
FigureDrawing FigureGeometry(TFigureKind kind, const FigureBox &box);

} // namespace kyr
