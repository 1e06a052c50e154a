/*
 * Implements the figure widget. Every property setter goes through Change, which stores the value
 * and asks for a repaint only when the value differs. A paint first lets m_painter draw the figure
 * from a copy of the style that carries the palette's foreground colour. It then either hands the
 * painter to onUserDraw through Canvas or writes the caption, using the fill kind the figure
 * reports to decide whether the caption gets a background. Mouse handlers forward to the optional
 * callbacks and ignore presses and moves that nobody listens to, so Qt passes those on to the
 * parent.
 */
#include "widgets/figure_shape.h"

#include "widgets/figure_box.h"
#include "widgets/figure_caption.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace kyr {

namespace {

constexpr QSize kInitialSize(65, 65);

} // namespace

TFigureShape::TFigureShape(QWidget *parent) : QWidget(parent)
{
    resize(kInitialSize);
    // OnMouseMove hears moves without a button too.
    setMouseTracking(true);
}

void TFigureShape::SetShape(TFigureKind value)
{
    Change(m_style.Shape, value);
}

void TFigureShape::SetPen(const QPen &value)
{
    Change(m_style.Pen, value);
}

void TFigureShape::SetBrush(const QBrush &value)
{
    Change(m_style.Brush, value);
}

void TFigureShape::SetGradient(bool value)
{
    Change(m_style.Gradient, value);
}

void TFigureShape::SetGradientColor(const QColor &value)
{
    Change(m_style.GradientColor, value);
}

void TFigureShape::SetFillDirection(TFillDirection value)
{
    Change(m_style.FillDirection, value);
}

void TFigureShape::SetCaption(const QString &value)
{
    Change(m_caption, value);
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
    // The copy keeps the per-paint text colour, taken fresh from the palette each time, out of
    // m_style.
    FigureStyle style = m_style;
    style.TextColor = palette().color(foregroundRole());
    const FigureFill fill = m_painter.Paint(painter, size(), style);
    if (m_byUser)
        DrawForUser(painter);
    else
        WriteCaption(painter, fill, style.TextColor);
}

void TFigureShape::DrawForUser(QPainter &painter)
{
    if (!onUserDraw)
        return;
    // Canvas returns this painter only while onUserDraw runs, and the rollback restores the
    // previous value even if the handler throws.
    const QScopedValueRollback<QPainter *> canvas(m_canvas, &painter);
    onUserDraw(*this);
}

void TFigureShape::WriteCaption(QPainter &painter, FigureFill fill, const QColor &textColour) const
{
    // The text takes the brush the figure left: none after a gradient or with a clear brush.
    std::optional<QColor> background;
    if (fill == FigureFill::Plain && m_style.Brush.style() != Qt::NoBrush)
        background = m_style.Brush.color();
    const CaptionStyle caption{.Text = m_caption,
                               .Font = font(),
                               .Color = textColour,
                               .Angle = m_captionAngle,
                               .Centered = m_captionCentered,
                               .Place = QPoint(m_captionX, m_captionY)};
    PaintCaption(painter, size(), ShapeBox(size(), m_style.Pen.width(), m_style.Shape), caption, background);
}

void TFigureShape::mousePressEvent(QMouseEvent *event)
{
    // A press is accepted when any press-related callback is set, so this widget goes on to
    // receive the release and the double click. Otherwise the ignored press goes to the parent,
    // and the later events of that press go there too.
    if (!(OnMouseDown || OnMouseUp || OnClick || OnDblClick))
        return event->ignore();
    if (OnMouseDown)
        OnMouseDown(*this, event->button(), event->modifiers(), event->position().toPoint());
}

void TFigureShape::mouseMoveEvent(QMouseEvent *event)
{
    if (!OnMouseMove)
        return event->ignore();
    OnMouseMove(*this, event->buttons(), event->modifiers(), event->position().toPoint());
}

void TFigureShape::mouseReleaseEvent(QMouseEvent *event)
{
    if (OnMouseUp)
        OnMouseUp(*this, event->button(), event->modifiers(), event->position().toPoint());
    // A click needs a left-button release inside the widget, so dragging out before releasing
    // fires OnMouseUp but not OnClick.
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClick(*this);
}

void TFigureShape::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a double click in place of the second press, so the press handling runs here first.
    // A left double click inside the widget therefore gives OnMouseDown, OnMouseUp, OnClick,
    // OnMouseDown, OnDblClick, OnMouseUp, then OnClick.
    mousePressEvent(event);
    if (OnDblClick && event->button() == Qt::LeftButton)
        OnDblClick(*this);
}

} // namespace kyr
