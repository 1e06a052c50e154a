#include "figure_image.h"

#include <QPainter>

namespace kyr::test {

namespace {

bool HasColourNear(const QImage &image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && image.pixel(p) == colour)
                return true;
        }
    }
    return false;
}

bool EachPixelNear(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!HasColourNear(b, x, y, a.pixel(x, y)))
                return false;
        }
    }
    return true;
}

} // namespace

int FigureImage::PaintedOutside() const
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Control().contains(x, y) && image.pixel(x, y) != kBackdrop)
                ++count;
        }
    }
    return count;
}

int FigureImage::PaintedInside() const
{
    const QImage control = image.copy(Control());
    int count = 0;
    for (int y = 0; y < control.height(); ++y) {
        for (int x = 0; x < control.width(); ++x)
            count += control.pixel(x, y) != kBackdrop;
    }
    return count;
}

FigureImage RenderFigure(const FigureStyle &style, QSize size, int margin)
{
    FigureImage picture{QImage(size + QSize(2 * margin, 2 * margin), QImage::Format_RGB32), margin, size};
    picture.image.fill(kBackdrop);
    QPainter painter(&picture.image);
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

QImage ControlPart(const FigureImage &picture)
{
    return picture.image.copy(picture.Control());
}

bool AgreeWithinAPixel(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && EachPixelNear(a, b) && EachPixelNear(b, a);
}

QImage Transposed(const QImage &image)
{
    QImage result(image.height(), image.width(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            result.setPixel(y, x, image.pixel(x, y));
    }
    return result;
}

} // namespace kyr::test
