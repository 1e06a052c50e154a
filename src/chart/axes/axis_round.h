#pragma once

#include <cmath>
#include <limits>

namespace kyr {

// Rounds to the nearest integer with halves to even, as every pixel and count of the axis code
// does. Values beyond the int range saturate and NaN gives 0, so no caller can overflow.
inline int RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

} // namespace kyr
