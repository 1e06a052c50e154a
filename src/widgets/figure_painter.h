#pragma once

#include "widgets/figure_enums.h"
#include "widgets/gradient_fill.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QSize>

class QPainter;

namespace kyr {

// Everything the figure of a shape control is drawn with.
struct FigureStyle
{
    TFigureKind Shape = fkRectangle;
    QPen Pen{Qt::black, 1, Qt::SolidLine};
    QBrush Brush{Qt::white, Qt::SolidPattern};
    bool Gradient = false;
    QColor GradientColor{Qt::black};
    TFillDirection FillDirection = fdUp;
    // The text colour, for the "MF" of the mass-flow valve.
    QColor TextColor{Qt::black};
};

enum class FigureFill { Plain, Gradient };

// Draws figures; keeps the gradient fill's buffers between paints.
class FigurePainter
{
public:
    // Draws the figure of a control of `size`, the control's top-left corner at the painter's
    // origin, and answers how its body was filled (figures without a body count as plain). The
    // painter is left as it was.
    FigureFill Paint(QPainter &painter, QSize size, const FigureStyle &style);

private:
    // The closed outline, filled with the brush or the gradient, then outlined.
    FigureFill PaintBody(QPainter &painter, QSize size, const QPainterPath &body, const FigureStyle &style);

    GradientFill m_gradient;
};

} // namespace kyr
