#include "widgets/gradient_fill.h"

#include "widgets/gradient_pattern.h"

#include <QPainter>

namespace kyr {

const QImage &GradientFill::Render(const QPainterPath &body, QSize size, TFillDirection direction,
                                   const GradientEnds &ends)
{
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    {
        QPainter mask(&m_image);
        mask.setPen(QPen(Qt::black, 0));
        mask.setBrush(Qt::black);
        mask.drawPath(body);
    }
    PaintGradientPattern(direction, size, m_steps);
    m_colours.clear();
    for (int i = 0; i <= m_steps.LastStep(); ++i)
        m_colours.push_back(GradientStepColour(ends, i, m_steps.LastStep()));
    for (int y = 0; y < m_image.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            const int step = m_steps.At(x, y);
            pixel[x] = pixel[x] != 0 && step >= 0 ? m_colours[std::size_t(step)] : 0;
        }
    }
    return m_image;
}

} // namespace kyr
