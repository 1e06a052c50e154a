#include "widgets/figure_caption.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace kyr {

namespace {

// Where a caption too large for the box starts, from the control's left or top edge.
constexpr int kOversizeInset = 5;

int CentredOn(int controlLength, int textLength, int boxLast)
{
    return textLength <= boxLast ? (controlLength - textLength) / 2 : kOversizeInset;
}

QSize TextSize(const QFontMetrics &metrics, const QString &text)
{
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// The caption font for turned text: the caption font's face and size, bold or regular, italic and
// underlined as it is, never struck out. Drawn without smoothing, so every pixel is either the
// text colour or the image's white.
QFont TurnedFont(const QFont &font)
{
    QFont turned = font;
    turned.setWeight(font.bold() ? QFont::Bold : QFont::Normal);
    turned.setStrikeOut(false);
    turned.setStyleStrategy(QFont::NoAntialias);
    return turned;
}

// The image with its white pixels made transparent.
QImage WhiteAsTransparent(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < result.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (pixel[x] == white)
                pixel[x] = 0;
        }
    }
    return result;
}

void PaintStraight(QPainter &painter, QPoint position, const CaptionStyle &caption, const QFontMetrics &metrics,
                   const std::optional<QColor> &background)
{
    if (background)
        painter.fillRect(QRect(position, TextSize(metrics, caption.Text)), *background);
    painter.setFont(caption.Font);
    painter.setPen(caption.Color);
    painter.drawText(position.x(), position.y() + metrics.ascent(), caption.Text);
}

void PaintTurned(QPainter &painter, QSize controlSize, QPoint position, const CaptionStyle &caption)
{
    QImage image(controlSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter onImage(&image);
        const QFont font = TurnedFont(caption.Font);
        onImage.setFont(font);
        onImage.setPen(caption.Color);
        onImage.translate(position);
        onImage.rotate(-caption.Angle);
        onImage.drawText(0, QFontMetrics(font).ascent(), caption.Text);
    }
    painter.drawImage(0, 0, WhiteAsTransparent(image));
}

} // namespace

QPoint CentredCaptionPosition(QSize textSize, QSize controlSize, const FigureBox &box)
{
    return {CentredOn(controlSize.width(), textSize.width(), box.R()),
            CentredOn(controlSize.height(), textSize.height(), box.B())};
}

void PaintCaption(QPainter &painter, QSize controlSize, const FigureBox &box, const CaptionStyle &caption,
                  const std::optional<QColor> &background)
{
    if (caption.Text.isEmpty() || controlSize.isEmpty())
        return;
    const QFontMetrics metrics(caption.Font);
    const QPoint centred = CentredCaptionPosition(TextSize(metrics, caption.Text), controlSize, box);
    if (caption.Angle == 0)
        PaintStraight(painter, centred, caption, metrics, background);
    else
        PaintTurned(painter, controlSize, caption.Centered ? centred : caption.Place, caption);
}

} // namespace kyr
