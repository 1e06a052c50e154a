#include "widgets/figure_painter.h"

#include "widgets/figure_box.h"
#include "widgets/figure_geometry.h"

#include <QFontMetrics>
#include <QPainter>

namespace kyr {

namespace {

// The mass-flow valve's label font: a small sans font at 7 points, drawn crisp like the small
// bitmap font the label was designed with.
QFont FlowLabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPointSize(7);
    return font;
}

void DrawFlowLabel(QPainter &painter, QPoint topCentre, const QColor &colour)
{
    static const QString label = QStringLiteral("MF");
    const QFont font = FlowLabelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(topCentre.x() - metrics.horizontalAdvance(label) / 2, topCentre.y() + metrics.ascent(), label);
}

// The first four patterns keep the figure's outline; the others leave the pen cleared, so a
// filled figure shows its gradient without an outline.
bool KeepsOutline(TFillDirection direction)
{
    return direction <= fdRight;
}

} // namespace

FigureFill FigurePainter::Paint(QPainter &painter, QSize size, const FigureStyle &style)
{
    const FigureDrawing drawing = FigureGeometry(style.Shape, ShapeBox(size, style.Pen.width(), style.Shape));
    painter.save();
    // Qt's stroker can set a pixel one past a sharp corner; the control's edge is the limit, as it
    // is on screen.
    painter.setClipRect(QRect(QPoint(), size), Qt::IntersectClip);
    const FigureFill fill = PaintBody(painter, size, drawing.Body, style);
    painter.setBrush(Qt::NoBrush);
    if (!drawing.Coil.isEmpty()) {
        QPen coilPen = style.Pen;
        coilPen.setColor(drawing.CoilColor);
        painter.setPen(coilPen);
        painter.drawPath(drawing.Coil);
    }
    painter.setPen(style.Pen);
    painter.drawPath(drawing.Lines);
    if (drawing.FlowLabelTop)
        DrawFlowLabel(painter, *drawing.FlowLabelTop, style.TextColor);
    painter.restore();
    return fill;
}

FigureFill FigurePainter::PaintBody(QPainter &painter, QSize size, const QPainterPath &body, const FigureStyle &style)
{
    if (body.isEmpty())
        return FigureFill::Plain;
    if (!style.Gradient) {
        painter.setPen(style.Pen);
        painter.setBrush(style.Brush);
        painter.drawPath(body);
        return FigureFill::Plain;
    }
    const GradientEnds ends
        = GradientEndsFor(style.FillDirection, style.Brush.color().rgb(), style.GradientColor.rgb());
    painter.drawImage(0, 0, m_gradient.Render(body, size, style.FillDirection, ends));
    painter.setPen(KeepsOutline(style.FillDirection) ? style.Pen : QPen(Qt::NoPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    return FigureFill::Gradient;
}

} // namespace kyr
