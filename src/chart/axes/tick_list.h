#pragma once

#include <array>
#include <cstddef>

namespace kyr {

// The pixel positions along an axis at which one draw places ticks and grid lines. It holds at
// most Capacity positions; further ones are dropped, so no label loop can write past it.
class TTickList
{
public:
    static constexpr int Capacity = 2000;

    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    int operator[](int index) const { return m_positions[std::size_t(index)]; }
    const int *begin() const { return m_positions.data(); }
    const int *end() const { return m_positions.data() + m_count; }

    // False when the list is full and the position was dropped.
    bool Add(int position)
    {
        if (m_count == Capacity)
            return false;
        m_positions[std::size_t(m_count++)] = position;
        return true;
    }
    void Clear() { m_count = 0; }

private:
    std::array<int, Capacity> m_positions{};
    int m_count = 0;
};

} // namespace kyr
