/*
 * Resets the mask for a new area and opens every pixel, while keeping any larger storage left from
 * earlier drawings.
 */
#include "chart/canvas/coverage_mask.h"

#include <algorithm>

namespace kyr {

void TCoverageMask::Reset(const QRect &area)
{
    m_area = area.isEmpty() ? QRect() : area;
    // Each row rounds up to whole 64-bit words, so an area 100 pixels wide takes two words per
    // row.
    m_wordsPerRow = m_area.isEmpty() ? 0 : (m_area.width() + WordBits - 1) / WordBits;
    const std::size_t words = std::size_t(m_wordsPerRow) * std::size_t(std::max(m_area.height(), 0));
    if (m_words.size() < words)
        m_words.resize(words);
    std::fill_n(m_words.begin(), words, 0);
}

} // namespace kyr
