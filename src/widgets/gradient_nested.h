#pragma once

#include "widgets/gradient_steps.h"

#include <QSize>

namespace kyr {

// One figure of a pattern of shrinking figures, in a box with exclusive right and bottom edges.
// A rounded box has corner ellipses a quarter of its width and height.
struct StepFigure
{
    enum Shape { Box, RoundBox, Oval };
    Shape shape = Box;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const StepFigure &) const = default;
};

// The figure of step i (0 to 255) of a pattern over a control of `size`.
using FigureOfStep = StepFigure (*)(int i, QSize size);

// Paints the 256 figures of `figureOf`, figure i as step i. Each row is filled from the last
// figure outwards, every figure adding only the columns outside the ones after it: the picture
// of painting them in order, with each pixel written about once when the figures lie inside
// one another.
void PaintNested(GradientSteps &steps, FigureOfStep figureOf);

} // namespace kyr
