#pragma once

// Pictures of figures for the tests: drawn over a green backdrop, so that every pixel the
// figure leaves alone stands out, with a margin round the control where nothing may appear.
#include "widgets/figure_enums.h"
#include "widgets/figure_painter.h"

#include <QImage>
#include <QRect>

namespace kyr::test {

inline constexpr QRgb kBackdrop = 0xff00ff00;
inline constexpr QRgb kFillColour = 0xffffff00; // yellow
inline constexpr QRgb kPenColour = 0xff404040; // dark grey

// The control's picture inside an image `margin` pixels larger on every side.
struct FigureImage
{
    QImage image;
    int margin = 0;
    QSize size;

    QRgb At(int x, int y) const { return image.pixel(x + margin, y + margin); }
    QRect Control() const { return {QPoint(margin, margin), size}; }
    // The pixels outside and inside the control that are not the backdrop.
    int PaintedOutside() const;
    int PaintedInside() const;
};

FigureImage RenderFigure(const FigureStyle &style, QSize size, int margin = 0);

// A figure of `kind` drawn with the test colours and a pen `penWidth` wide.
FigureStyle TestStyle(TFigureKind kind, int penWidth = 1);

} // namespace kyr::test
