/*
 * Keeps places in three stores: the bits of the column being walked; a pixel table, filled from a
 * log of columns left behind only when one is revisited; and a linear-probing hash for the rest.
 * Reset clears only the entries it recorded as touched, and the hash is sized and zeroed on its
 * first use.
 */
#include "chart/canvas/placement_set.h"

#include <algorithm>
#include <bit>

namespace kyr {
namespace {

// A key holds x and y in 16 bits each after adding this, so -32767..32767 becomes 1..65535.
constexpr int CoordinateLimit = 1 << 15;
// Scatters columns (and kinds) over the hash; the rows of one column stay side by side.
constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15u;

} // namespace

void TPlacementSet::Reset(const QRect &area, int count)
{
    for (const int row : m_columnRows)
        m_columnKinds[std::size_t(row)] = 0;
    m_columnRows.clear();
    m_column = -1;
    for (const std::uint32_t at : m_taken)
        m_tableKinds[at] = 0;
    m_taken.clear();
    m_log.clear();
    // An area over the limit becomes empty, so every place then goes to the hash.
    m_area = qint64(area.width()) * area.height() <= MaxTablePixels ? area : QRect();
    const std::size_t columns = m_area.isEmpty() ? 0 : std::size_t(m_area.width());
    const std::size_t rows = m_area.isEmpty() ? 0 : std::size_t(m_area.height());
    if (m_columnKinds.size() < rows)
        m_columnKinds.resize(rows);
    // One bit per column, rounded up to whole words: 100 columns take 2.
    m_columnsEntered.assign((columns + 63) / 64, 0);
    m_hashCount = count;
    m_hashStale = true;
}

void TPlacementSet::EnterColumn(int column)
{
    const auto height = std::uint32_t(m_area.height());
    for (const int row : m_columnRows) {
        std::uint16_t &kinds = m_columnKinds[std::size_t(row)];
        // A row listed twice is logged the first time.
        if (kinds != 0)
            m_log.push_back({std::uint32_t(m_column) * height + std::uint32_t(row), kinds});
        kinds = 0;
    }
    m_columnRows.clear();
    m_column = column;
    m_columnsEntered[std::size_t(column) / 64] |= std::uint64_t(1) << (column % 64);
}

bool TPlacementSet::InsertInTable(int column, int row, std::uint16_t bit)
{
    const std::size_t pixels = std::size_t(m_area.width()) * std::size_t(m_area.height());
    if (m_tableKinds.size() < pixels)
        m_tableKinds.resize(pixels);
    // The log is written out before the lookup, so the revisited column's earlier places are
    // there; each logged pixel is listed in m_taken for Reset to clear.
    for (const TPixelKinds &logged : m_log) {
        m_tableKinds[logged.At] = logged.Kinds;
        m_taken.push_back(logged.At);
    }
    m_log.clear();
    const auto at = std::uint32_t(column) * std::uint32_t(m_area.height()) + std::uint32_t(row);
    std::uint16_t &seen = m_tableKinds[at];
    if (seen & bit)
        return false;
    if (seen == 0)
        m_taken.push_back(at);
    seen |= bit;
    return true;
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
    // The high half of x and kind times Scatter spreads columns apart, and adding y puts a
    // column's rows in consecutive slots.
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
