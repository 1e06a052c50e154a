#include "widgets/figure_shape.h"

#include "widgets/figure_box.h"

#include <QPainter>

namespace kyr {

namespace {

constexpr QSize kInitialSize(65, 65);

// The figure fills the box, whose right and bottom edges are exclusive. Qt's outlined
// rectangle covers one pixel more than its size, and a rectangle without a pen fills exactly its
// size: one rectangle a pixel smaller gives both the outline and the fill their place.
void DrawRectangle(QPainter &painter, const FigureBox &box)
{
    painter.drawRect(QRect(box.X, box.Y, box.W - 1, box.H - 1));
}

} // namespace

TFigureShape::TFigureShape(QWidget *parent)
    : QWidget(parent)
{
    resize(kInitialSize);
}

void TFigureShape::SetShape(TFigureKind value)
{
    Change(shape_, value);
}

void TFigureShape::SetPen(const QPen &value)
{
    Change(pen_, value);
}

void TFigureShape::SetBrush(const QBrush &value)
{
    Change(brush_, value);
}

void TFigureShape::SetGradientColor(const QColor &value)
{
    Change(gradientColor_, value);
}

void TFigureShape::SetFillDirection(TFillDirection value)
{
    Change(fillDirection_, value);
}

void TFigureShape::SetCaptionAngle(int value)
{
    Change(captionAngle_, value);
}

void TFigureShape::SetCaptionX(int value)
{
    Change(captionX_, value);
}

void TFigureShape::SetCaptionY(int value)
{
    Change(captionY_, value);
}

void TFigureShape::SetCaptionCentered(bool value)
{
    Change(captionCentered_, value);
}

void TFigureShape::SetbyUser(bool value)
{
    Change(byUser_, value);
}

void TFigureShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(pen_);
    painter.setBrush(brush_);
    const FigureBox box = ShapeBox(size(), pen_.width(), shape_);
    switch (shape_) {
    case fkRectangle:
    case fkSquare:
        DrawRectangle(painter, box);
        break;
    default:
        break;
    }
}

} // namespace kyr
