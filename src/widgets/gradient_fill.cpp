/*
 * Builds a gradient image in three passes over reused buffers. It paints the body in opaque black
 * as a coverage mask, asks PaintGradientPattern for each pixel's step, then replaces each covered
 * pixel with its step's colour.
 */
#include "widgets/gradient_fill.h"

#include "widgets/gradient_pattern.h"

#include <QPainter>

namespace kyr {

const QImage &GradientFill::Render(const QPainterPath &body, QSize size, TFillDirection direction,
                                   const GradientEnds &ends)
{
    // Reallocates only on a size change; the fill below clears whatever the previous render left.
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    {
        QPainter mask(&m_image);
        // A width-0 cosmetic pen adds the one-pixel outline to the mask.
        mask.setPen(QPen(Qt::black, 0));
        mask.setBrush(Qt::black);
        mask.drawPath(body);
    }
    PaintGradientPattern(direction, size, m_steps);
    m_colours.clear();
    for (int i = 0; i <= m_steps.LastStep(); ++i)
        m_colours.push_back(GradientStepColour(ends, i, m_steps.LastStep()));
    const int width = m_steps.Width();
    for (int y = 0; y < m_steps.Height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        const int *step = m_steps.Row(y);
        for (int x = 0; x < width; ++x)
            pixel[x] = pixel[x] != 0 && step[x] >= 0 ? m_colours[std::size_t(step[x])] : 0;
    }
    return m_image;
}

} // namespace kyr
