/*
 * Keeps, for each pixel, the highest gradient step painted over it. The grid is row-major, width
 * times height, and starts at -1 for unpainted. The rectangle form of Raise clips rows and passes
 * each row to the row form, which clips columns.
 */
#include "widgets/gradient_steps.h"

#include <algorithm>

namespace kyr {

void GradientSteps::Reset(QSize size, int lastStep)
{
    m_width = std::max(size.width(), 0);
    m_height = std::max(size.height(), 0);
    m_lastStep = lastStep;
    // The product is taken in size_t so that a large width times height cannot overflow int.
    m_steps.assign(std::size_t(m_width) * m_height, -1);
}

void GradientSteps::Raise(int row, int first, int last, int step)
{
    if (row < 0 || row >= m_height)
        return;
    first = std::max(first, 0);
    last = std::min(last, m_width);
    int *pixel = m_steps.data() + std::size_t(row) * m_width;
    for (int x = first; x < last; ++x)
        pixel[x] = std::max(pixel[x], step);
}

void GradientSteps::Raise(const QRect &area, int step)
{
    const int top = std::max(area.top(), 0);
    const int bottom = std::min(area.top() + area.height(), m_height);
    for (int row = top; row < bottom; ++row)
        Raise(row, area.left(), area.left() + area.width(), step);
}

} // namespace kyr
