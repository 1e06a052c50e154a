#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

namespace kyr {

// The places (a pixel and a kind of figure) seen so far in one drawing; its storage stays from
// drawing to drawing.
//
// Within an area (the picture's pixels) the first 16 kinds are kept as bits per pixel, so the
// usual case, a few kinds coming back to their pixels, is one read and no hashing. A series
// walking along its points meets them a pixel column at a time: the column being walked is kept
// on its own, a few cache lines over the area's height, and a column left behind goes to a log.
// Only when the places come back to a column left behind is the log written out into a table of
// the area's pixels, and that column looked up there. Other kinds, and places off the area, go to
// an open-addressing hash set. The pixels of one column hash to neighbouring slots, and columns
// hash far apart, so that they do not pile up in each other's slots.
class TPlacementSet
{
public:
    // Empties the set, with room for `count` places, keeping the pixels of `area` as bits.
    void Reset(const QRect &area, int count);
    // Adds the place; false when it was there already. `kind` is not negative. Places off the
    // coordinate range a key holds (beyond 32,767 pixels from the origin) are never seen, so they
    // always add.
    bool Insert(QPoint pixel, int kind);

private:
    // The area gives way to the hash for areas larger than this: 4 million pixels are 8 MB.
    static constexpr qint64 MaxTablePixels = 4 << 20;
    // The kinds a pixel of the area holds, a bit each.
    static constexpr int TableKinds = 16;

    // The kinds seen on one pixel of the area, at `At` (column by column) in m_tableKinds.
    struct TPixelKinds
    {
        std::uint32_t At;
        std::uint16_t Kinds;
    };

    // Makes `column` the one walked, the one before going to the log.
    void EnterColumn(int column);
    bool InsertInTable(int column, int row, std::uint16_t bit);
    bool InsertHashed(QPoint pixel, int kind);

    QRect m_area;
    // Per row of the column walked (m_column): the kinds seen there, kind k as bit k.
    int m_column = -1;
    std::vector<std::uint16_t> m_columnKinds;
    std::vector<int> m_columnRows;
    // The columns walked so far, a bit each.
    std::vector<std::uint64_t> m_columnsEntered;
    // The places of columns left behind, until a column comes back and they go to m_tableKinds.
    std::vector<TPixelKinds> m_log;
    // Per pixel of the area, column by column: the kinds seen there, filled from the log.
    std::vector<std::uint16_t> m_tableKinds;
    // The entries of m_tableKinds set since the last Reset, cleared by the next one.
    std::vector<std::uint32_t> m_taken;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_mask = 0;
    // The hash is emptied when first used: most drawings never need it.
    int m_hashCount = 0;
    bool m_hashStale = true;
};

inline bool TPlacementSet::Insert(QPoint pixel, int kind)
{
    // Unsigned, a pixel left of or above the area is as far off as one beyond it.
    const auto column = unsigned(pixel.x() - m_area.left());
    const auto row = unsigned(pixel.y() - m_area.top());
    if (kind >= TableKinds || column >= unsigned(m_area.width()) || row >= unsigned(m_area.height()))
        return InsertHashed(pixel, kind);
    const auto bit = std::uint16_t(1u << kind);
    if (int(column) != m_column) {
        if (m_columnsEntered[column / 64] >> (column % 64) & 1)
            return InsertInTable(int(column), int(row), bit);
        EnterColumn(int(column));
    }
    std::uint16_t &seen = m_columnKinds[row];
    if (seen & bit)
        return false;
    seen |= bit;
    // A row comes twice when a second kind comes to it; clearing it twice does no harm.
    m_columnRows.push_back(int(row));
    return true;
}

} // namespace kyr
