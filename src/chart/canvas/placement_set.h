#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

namespace kyr {

// The places (a pixel and a kind of figure) seen so far in one drawing: an open-addressing hash
// set whose storage stays from drawing to drawing. The pixels of one column hash to neighbouring
// slots, so a series walking along its points stays within a few cache lines, and columns hash
// far apart, so that they do not pile up in each other's slots.
class TPlacementSet
{
public:
    // Empties the set, with room for `count` places.
    void Reset(int count);
    // Adds the place; false when it was there already. Places off the coordinate range a key
    // holds (beyond 32,767 pixels from the origin) are never seen, so they always add.
    bool Insert(QPoint pixel, int kind);

private:
    std::vector<std::uint64_t> m_slots;
    std::size_t m_mask = 0;
};

} // namespace kyr
