#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

namespace kyr {

// The places (a pixel and a kind of figure) seen so far in one drawing; its storage stays from
// drawing to drawing.
//
// Within an area (the picture's pixels) a table keeps which of the first 16 kinds have been seen
// on each pixel, so the usual case, a few kinds coming back to their pixels, is one read and no
// hashing. Other kinds, and places off the area, go to an open-addressing hash set. The pixels of
// one column hash to neighbouring slots, so a series walking along its points stays within a few
// cache lines, and columns hash far apart, so that they do not pile up in each other's slots.
class TPlacementSet
{
public:
    // Empties the set, with room for `count` places, keeping the pixels of `area` in the table.
    void Reset(const QRect &area, int count);
    // Adds the place; false when it was there already. `kind` is not negative. Places off the
    // coordinate range a key holds (beyond 32,767 pixels from the origin) are never seen, so they
    // always add.
    bool Insert(QPoint pixel, int kind);

private:
    // The table gives way to the hash for areas larger than this: 4 million pixels are 8 MB.
    static constexpr qint64 MaxTablePixels = 4 << 20;
    // The kinds a pixel of the table holds, a bit each.
    static constexpr int TableKinds = 16;

    bool InsertHashed(QPoint pixel, int kind);

    QRect m_area;
    // Per pixel of the area, row by row: the kinds seen there, kind k as bit k.
    std::vector<std::uint16_t> m_tableKinds;
    // The entries of m_tableKinds set since the last Reset, cleared by the next one.
    std::vector<std::uint32_t> m_taken;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_mask = 0;
    // The hash is emptied when first used: most drawings never need it.
    int m_hashCount = 0;
    bool m_hashStale = true;
};

} // namespace kyr
