#pragma once

#include <memory>

namespace kyr {

// Storage grows by this many items at a time (not by doubling); a series' label list is
// given the same capacity when it is cleared.
inline constexpr int ValueCapacityStep = 1000;

// The contiguous storage behind one value list.
//
// Items live in one block that grows in steps of ValueCapacityStep and only shrinks on
// Reset. Removing an item moves whichever side of it is shorter, so dropping the oldest
// point leaves a free slot at the front instead of moving every later item; that room
// is reclaimed in one move when the back of the block is full, before the block grows.
//
// What that costs: a rolling feed (append at the back, remove at the front) of n items in
// a block of capacity c moves all n items once every c - n appends, so n / (c - n) moves
// per point, amortised, and never allocates. For a day of seconds (86,401 items in a block
// of 87,000) that is about 145 moved doubles per tick. While a list grows, each step of
// 1000 copies the whole block: filling n points copies about n * n / 2000 items in all
// (some 3.7 million for a day), spread over the day it takes to fill.
class TChartValues
{
public:
    int Count() const { return m_count; }
    // Length of the block (free slots at either end included).
    int Capacity() const { return m_capacity; }

    double operator[](int index) const { return m_items[m_first + index]; }
    double &operator[](int index) { return m_items[m_first + index]; }

    // Indexes are not checked: 0 <= index <= Count() for Insert, < Count() for Remove.
    void Insert(int index, double value);
    void Remove(int index);
    void Swap(int a, int b);
    void Reset();

private:
    void MakeRoomAtBack();

    std::unique_ptr<double[]> m_items;
    int m_capacity = 0;
    int m_first = 0; // free slots at the front of the block
    int m_count = 0;
};

} // namespace kyr
