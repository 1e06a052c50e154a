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

TFigureShape::TFigureShape(QWidget *parent) : QWidget(parent)
{
    resize(kInitialSize);
}

void TFigureShape::SetShape(TFigureKind value)
{
    Change(m_shape, value);
}

void TFigureShape::SetPen(const QPen &value)
{
    Change(m_pen, value);
}

void TFigureShape::SetBrush(const QBrush &value)
{
    Change(m_brush, value);
}

void TFigureShape::SetGradientColor(const QColor &value)
{
    Change(m_gradientColor, value);
}

void TFigureShape::SetFillDirection(TFillDirection value)
{
    Change(m_fillDirection, value);
}

void TFigureShape::SetCaptionAngle(int value)
{
    Change(m_captionAngle, value);
}

void TFigureShape::SetCaptionX(int value)
{
    Change(m_captionX, value);
}

void TFigureShape::SetCaptionY(int value)
{
    Change(m_captionY, value);
}

void TFigureShape::SetCaptionCentered(bool value)
{
    Change(m_captionCentered, value);
}

void TFigureShape::SetbyUser(bool value)
{
    Change(m_byUser, value);
}

void TFigureShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    const FigureBox box = ShapeBox(size(), m_pen.width(), m_shape);
    switch (m_shape) {
    case fkRectangle:
    case fkSquare:
        DrawRectangle(painter, box);
        break;
    default:
        break;
    }
}

} // namespace kyr
