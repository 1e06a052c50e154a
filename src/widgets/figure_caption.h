#pragma once

#include "widgets/figure_box.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

namespace kyr {

// The caption written over a figure.
struct CaptionStyle
{
    QString Text;
    QFont Font;
    QColor Color{Qt::black};
    // Degrees counter-clockwise; 0 writes straight text.
    int Angle = 0;
    // A turned caption goes to the centred position when true, else to Place.
    bool Centered = true;
    QPoint Place;
};

// Where a caption of `textSize` starts (its top-left corner) when centred on a control of
// `controlSize`: the middle along each axis, or 5 pixels in along an axis where the text is larger
// than the last column or row of the figure's box.
QPoint CentredCaptionPosition(QSize textSize, QSize controlSize, const FigureBox &box);

// Writes the caption. Straight text always goes to the centred position, on a box of
// `background` when one is given. Turned text goes through a white off-screen image of the
// control whose white stays transparent, so white text does not show.
void PaintCaption(QPainter &painter, QSize controlSize, const FigureBox &box, const CaptionStyle &caption,
                  const std::optional<QColor> &background);

} // namespace kyr
