/*
 * Draws a figure into an image pre-filled with the backdrop colour, with the control offset by a
 * margin on every side. It then counts the painted pixels inside and outside the control's
 * rectangle.
 */
#include "figure_image.h"

#include <QPainter>

namespace kyr::test {

int FigureImage::PaintedOutside() const
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += !Control().contains(x, y) && image.pixel(x, y) != kBackdrop;
    }
    return painted;
}

int FigureImage::PaintedInside() const
{
    int painted = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            painted += At(x, y) != kBackdrop;
    }
    return painted;
}

FigureImage RenderFigure(const FigureStyle &style, QSize size, int margin)
{
    FigureImage picture{QImage(size + QSize(2 * margin, 2 * margin), QImage::Format_RGB32), margin, size};
    picture.image.fill(kBackdrop);
    QPainter painter(&picture.image);
    // Shifts the painter so the figure's (0,0) lands on the control's top-left corner, the same
    // margin offset that At() and Control() apply.
    painter.translate(margin, margin);
    FigurePainter().Paint(painter, size, style);
    return picture;
}

FigureStyle TestStyle(TFigureKind kind, int penWidth)
{
    FigureStyle style;
    style.Shape = kind;
    style.Pen = QPen(QColor(kPenColour), penWidth);
    style.Brush = QBrush(QColor(kFillColour));
    return style;
}

} // namespace kyr::test
