#pragma once

#include <QRect>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace kyr {

// The pixels of an area that figures going front to back (the last in the order first) have
// covered already, a bit per pixel; the storage stays from drawing to drawing.
class TCoverageMask
{
public:
    // Opens every pixel of `area`.
    void Reset(const QRect &area);

    // Calls `open(from, to)` for each run of pixels still open in row `y`, columns `left`..`right`,
    // and covers them all. The row and the columns must lie within the area.
    template <typename Open>
    void Cover(int y, int left, int right, Open &&open);

private:
    static constexpr int WordBits = 64;

    QRect m_area;
    int m_wordsPerRow = 0;
    std::vector<std::uint64_t> m_words;
};

template <typename Open>
void TCoverageMask::Cover(int y, int left, int right, Open &&open)
{
    std::uint64_t *row = m_words.data() + std::size_t(y - m_area.top()) * std::size_t(m_wordsPerRow);
    const int from = left - m_area.left();
    const int to = right - m_area.left();
    for (int word = from / WordBits; word <= to / WordBits; ++word) {
        const int base = word * WordBits;
        const int low = std::max(from, base) - base;
        const int high = std::min(to, base + WordBits - 1) - base;
        const std::uint64_t wanted = (~std::uint64_t(0) >> (WordBits - 1 - (high - low))) << low;
        std::uint64_t still = wanted & ~row[word];
        row[word] |= wanted;
        while (still != 0) {
            const int start = std::countr_zero(still);
            const int length = std::countr_one(still >> start);
            open(m_area.left() + base + start, m_area.left() + base + start + length - 1);
            // A run reaching the word's last bit leaves nothing above it.
            if (start + length == WordBits)
                break;
            still &= ~std::uint64_t(0) << (start + length);
        }
    }
}

} // namespace kyr
