#pragma once

#include "widgets/figure_enums.h"
#include "widgets/gradient_steps.h"

#include <QSize>

namespace kyr {

// Paints gradient pattern `direction` over a whole control of `size` into `steps`. Fractions of
// the control's size are cut toward zero to whole pixels.
void PaintGradientPattern(TFillDirection direction, QSize size, GradientSteps &steps);

} // namespace kyr
