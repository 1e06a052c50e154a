#include "chart/canvas/placement_set.h"

#include <algorithm>
#include <bit>

namespace kyr {
namespace {

constexpr int CoordinateLimit = 1 << 15;
// Scatters columns (and kinds) over the table; the rows of one column stay side by side.
constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15u;

} // namespace

void TPlacementSet::Reset(const QRect &area, int count)
{
    for (const std::uint32_t at : m_taken)
        m_tableKinds[at] = 0;
    m_taken.clear();
    m_area = qint64(area.width()) * area.height() <= MaxTablePixels ? area : QRect();
    const std::size_t pixels = m_area.isEmpty() ? 0 : std::size_t(m_area.width()) * std::size_t(m_area.height());
    if (m_tableKinds.size() < pixels)
        m_tableKinds.resize(pixels);
    m_hashCount = count;
    m_hashStale = true;
}

bool TPlacementSet::Insert(QPoint pixel, int kind)
{
    // Unsigned, a pixel left of or above the area is as far off as one beyond it.
    const auto column = unsigned(pixel.x() - m_area.left());
    const auto row = unsigned(pixel.y() - m_area.top());
    if (kind < TableKinds && column < unsigned(m_area.width()) && row < unsigned(m_area.height())) {
        const auto at = std::uint32_t(row * unsigned(m_area.width()) + column);
        std::uint16_t &seen = m_tableKinds[at];
        const auto bit = std::uint16_t(1u << kind);
        if (seen & bit)
            return false;
        if (seen == 0)
            m_taken.push_back(at);
        seen |= bit;
        return true;
    }
    return InsertHashed(pixel, kind);
}

bool TPlacementSet::InsertHashed(QPoint pixel, int kind)
{
    if (pixel.x() <= -CoordinateLimit || pixel.x() >= CoordinateLimit || pixel.y() <= -CoordinateLimit
        || pixel.y() >= CoordinateLimit)
        return true;
    if (m_hashStale) {
        // At most half full, so probes stay short.
        const std::size_t size = std::bit_ceil(std::size_t(std::max(m_hashCount, 512)) * 2);
        if (m_slots.size() != size)
            m_slots.assign(size, 0);
        else
            std::fill(m_slots.begin(), m_slots.end(), 0);
        m_mask = size - 1;
        m_hashStale = false;
    }
    const std::uint64_t x = std::uint64_t(pixel.x() + CoordinateLimit);
    const std::uint64_t y = std::uint64_t(pixel.y() + CoordinateLimit);
    // Kind + 1 keeps every key off 0, the empty slot.
    const std::uint64_t key = (std::uint64_t(kind) + 1) << 32 | x << 16 | y;
    std::size_t slot = (((x << 32 | std::uint64_t(kind)) * Scatter >> 32) + y) & m_mask;
    while (m_slots[slot] != 0) {
        if (m_slots[slot] == key)
            return false;
        slot = (slot + 1) & m_mask;
    }
    m_slots[slot] = key;
    return true;
}

} // namespace kyr
