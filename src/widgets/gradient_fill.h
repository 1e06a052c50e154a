#pragma once

#include "widgets/figure_enums.h"
#include "widgets/gradient_colour.h"
#include "widgets/gradient_steps.h"

#include <QImage>
#include <QPainterPath>
#include <QSize>

namespace kyr {

// Renders gradient fills, keeping its buffers from one fill to the next so that a repaint
// allocates nothing while the control keeps its size.
class GradientFill
{
public:
    // The fill of a figure as an image of the whole control: the pattern, kept where the body
    // covers the control (the pixels its fill and a one-pixel outline would cover) and
    // transparent everywhere else. Valid until the next call.
    const QImage &Render(const QPainterPath &body, QSize size, TFillDirection direction, const GradientEnds &ends);

private:
    GradientSteps m_steps;
    std::vector<QRgb> m_colours;
    QImage m_image;
};

} // namespace kyr
