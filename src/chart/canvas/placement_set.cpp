#include "chart/canvas/placement_set.h"

#include <algorithm>
#include <bit>

namespace kyr {
namespace {

constexpr int CoordinateLimit = 1 << 15;
// Scatters columns (and kinds) over the table; the rows of one column stay side by side.
constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15u;

} // namespace

void TPlacementSet::Reset(int count)
{
    // At most half full, so probes stay short.
    const std::size_t size = std::bit_ceil(std::size_t(std::max(count, 512)) * 2);
    if (m_slots.size() != size)
        m_slots.assign(size, 0);
    else
        std::fill(m_slots.begin(), m_slots.end(), 0);
    m_mask = size - 1;
}

bool TPlacementSet::Insert(QPoint pixel, int kind)
{
    if (pixel.x() <= -CoordinateLimit || pixel.x() >= CoordinateLimit || pixel.y() <= -CoordinateLimit
        || pixel.y() >= CoordinateLimit)
        return true;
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
