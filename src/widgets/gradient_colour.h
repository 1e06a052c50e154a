#pragma once

#include "widgets/figure_enums.h"

#include <QColor>

namespace kyr {

// The colours a gradient pattern runs between: step 0 has the start colour.
struct GradientEnds
{
    QRgb Start = 0;
    QRgb End = 0;
};

// The patterns that grow towards the brush colour (fdDown, fdRight, fdRectOut, fdCircOut) start
// with the gradient colour; all others start with the brush colour.
GradientEnds GradientEndsFor(TFillDirection direction, QRgb brushColour, QRgb gradientColour);

// The colour of step i of n: per channel start + (end - start) * i / n, the quotient rounded to
// the nearest integer (halves away from zero) and the sum kept to its low 8 bits. A pattern of
// no length (n = 0) is all start colour.
QRgb GradientStepColour(const GradientEnds &ends, int i, int n);

} // namespace kyr
