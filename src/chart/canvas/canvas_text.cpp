// Text output and measuring of the canvas.
#include "chart/canvas/chart_canvas_3d.h"

#include "chart/canvas/chart_font.h"
#include "chart/canvas/copy_mode_scope.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>

namespace kyr {
namespace {

// Gives the x shift from the reference point to the left end of the text: 0 for left, half the
// width for centred, the whole width for right. taCenter is tested as a whole mask before the
// single taRight bit. Example: a width of 80 gives -40 when centred and -80 when right-aligned.
int HorizontalOffset(int alignment, int textWidth)
{
    if ((alignment & taCenter) == taCenter)
        return -textWidth / 2;
    if (alignment & taRight)
        return -textWidth;
    return 0;
}

// Gives the y shift from the reference point to the baseline that QPainter::drawText draws on.
// taBaseline gives 0, taBottom gives minus the descent so descenders end at y, and anything else
// gives the ascent so the top of the text sits at y.
int BaselineOffset(int alignment, const QFontMetrics &metrics)
{
    if ((alignment & taBaseline) == taBaseline)
        return 0;
    if (alignment & taBottom)
        return -metrics.descent();
    return metrics.ascent();
}

} // namespace

void TChartCanvas3D::PaintText(int x, int y, const QString &text)
{
    DrawText(x, y, text, 0.0);
}

// The clear brush keeps a background box from being filled behind the text. An angle above 360 is
// reduced only once, so 450 becomes 90 but 800 stays 440.
void TChartCanvas3D::PaintRotatedText(int x, int y, const QString &text, double angle)
{
    SetBrushStyle(bsClear);
    if (angle > 360)
        angle -= 360;
    DrawZoomedText(x, y, text, angle);
}

void TChartCanvas3D::DrawZoomedText(int x, int y, const QString &text, double angle)
{
    const double factor = m_projection.ZoomFactor();
    if (!m_projection.ZoomText() || factor == 1.0) {
        DrawText(x, y, text, angle);
        return;
    }
    // Scales the point size, rounded and never below 1: 10 points at zoom 1.5 gives 15, and at
    // 0.04 gives 1. The old size is put back and applied again so later text and measuring use the
    // unscaled font.
    const int points = m_fontPoints;
    m_fontPoints = std::max(1, int(std::lround(points * factor)));
    ApplyFont();
    DrawText(x, y, text, angle);
    m_fontPoints = points;
    ApplyFont();
}

void TChartCanvas3D::DrawText(int x, int y, const QString &text, double angle)
{
    QPainter *painter = ActivePainter();
    if (!painter || text.isEmpty())
        return;
    CopyModeScope copy(*painter);

    const TChartShadow *shadow = m_fontObject ? m_fontObject->Shadow() : nullptr;
    const int h = shadow ? shadow->HorizSize() : 0;
    const int v = shadow ? shadow->VertSize() : 0;
    QPoint origin(x, y);
    if (h != 0 || v != 0) {
        // The shadow moves right/down by a positive offset; a negative one moves the text instead.
        DrawTextLayer(*painter, {x + std::max(h, 0), y + std::max(v, 0)}, text, angle, shadow->Color(), false);
        origin = {x + std::max(-h, 0), y + std::max(-v, 0)};
    }
    // The shadow is drawn first and the text on top of it, each moved by the positive part of the
    // offset. With h = -3 the shadow stays at x and the text moves to x + 3.
    const bool outlined = m_fontObject && m_fontObject->OutLine()->Visible();
    DrawTextLayer(*painter, origin, text, angle, m_fontColor, outlined);
}

void TChartCanvas3D::DrawTextLayer(QPainter &painter, QPoint origin, const QString &text, double angle, TColor color,
                                   bool outlined)
{
    // A clNone colour, such as a clNone shadow, draws nothing for that layer.
    if (color == clNone)
        return;
    // The offsets are measured on the unrotated font and applied after translate and rotate, so
    // alignment follows the direction of the text.
    const QFontMetrics metrics(m_font);
    const QPoint baseline(HorizontalOffset(m_textAlignment, metrics.horizontalAdvance(text)),
                          BaselineOffset(m_textAlignment, metrics));
    painter.save();
    painter.translate(origin);
    // Qt rotates clockwise with y pointing down, so the counter-clockwise angle is negated.
    if (angle != 0)
        painter.rotate(-angle);
    // For outlined text the string becomes a path that is filled with the layer colour and stroked
    // with the outline pen, at least one pixel wide and black in monochrome.
    if (outlined) {
        const TChartPen &outline = *m_fontObject->OutLine();
        QPen pen(ToQColor(m_monochrome ? clBlack : outline.Color()), std::max(outline.Width(), 1));
        painter.setPen(pen);
        painter.setBrush(ToQColor(color));
        painter.setBackgroundMode(Qt::TransparentMode);
        QPainterPath path;
        path.addText(baseline, m_font, text);
        painter.drawPath(path);
    } else {
        painter.setPen(ToQColor(color));
        painter.drawText(baseline, text);
    }
    // Undoes the translate, rotate, pen and brush so none of them reaches later drawing.
    painter.restore();
}

// Adds the size of the horizontal shadow offset, because DrawText moves either the shadow or the
// text by that much. Text 30 pixels wide with a shadow of -2 measures 32.
int TChartCanvas3D::MeasureTextWidth(const QString &text)
{
    const int shadow = m_fontObject ? std::abs(m_fontObject->Shadow()->HorizSize()) : 0;
    return QFontMetrics(m_font).horizontalAdvance(text) + shadow;
}

// One line of the current font, whatever its characters.
int TChartCanvas3D::MeasureTextHeight(const QString & /*text*/)
{
    const int shadow = m_fontObject ? std::abs(m_fontObject->Shadow()->VertSize()) : 0;
    return QFontMetrics(m_font).height() + shadow;
}

} // namespace kyr
