/*
 * Implements the storage of TChartValues: one block with free slots possible at both ends. Insert
 * and Remove move only the items on the cheaper side of the index and adjust m_first when the
 * front moves. MakeRoomAtBack first reclaims the front slots and grows the block only when none
 * are free.
 */
#include "chart/series/chart_values.h"

#include <cstring>
#include <utility>

namespace kyr {

namespace {

void MoveItems(double *to, const double *from, int count)
{
    if (count > 0)
        std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(double));
}

} // namespace

void TChartValues::Insert(int index, double value)
{
    // The front moves only when the index is in the first half and a front slot is free. With 10
    // items at m_first 3, inserting at 2 moves 2 items one slot down and leaves m_first at 2.
    if (index < m_count / 2 && m_first > 0) {
        double *front = m_items.get() + m_first;
        MoveItems(front - 1, front, index);
        --m_first;
    } else {
        // The back is full: compact or grow before shifting.
        if (m_first + m_count == m_capacity)
            MakeRoomAtBack();
        double *at = m_items.get() + m_first + index;
        MoveItems(at + 1, at, m_count - index);
    }
    m_items[m_first + index] = value;
    ++m_count;
}

void TChartValues::Remove(int index)
{
    double *front = m_items.get() + m_first;
    if (index < m_count / 2) {
        MoveItems(front + 1, front, index);
        ++m_first;
    } else {
        MoveItems(front + index, front + index + 1, m_count - index - 1);
    }
    // An empty list starts again at the front of the block, so free back room is not wasted.
    if (--m_count == 0)
        m_first = 0;
}

void TChartValues::Swap(int a, int b)
{
    std::swap((*this)[a], (*this)[b]);
}

void TChartValues::Reset()
{
    m_items.reset();
    m_capacity = 0;
    m_first = 0;
    m_count = 0;
}

void TChartValues::MakeRoomAtBack()
{
    // Compacting alone frees m_first slots at the back, with no allocation.
    if (m_first > 0) {
        MoveItems(m_items.get(), m_items.get() + m_first, m_count);
        m_first = 0;
        return;
    }
    const int grown = m_capacity + ValueCapacityStep;
    auto items = std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(grown));
    MoveItems(items.get(), m_items.get(), m_count);
    m_items = std::move(items);
    m_capacity = grown;
}

} // namespace kyr
