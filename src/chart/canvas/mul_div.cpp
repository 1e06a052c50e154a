/*
 * Multiplies in 64 bits, divides the magnitudes with rounding, restores the sign and clamps to
 * int.
 */
#include "chart/canvas/mul_div.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kyr {

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    const std::int64_t product = std::int64_t(number) * numerator;
    // Adding half the divisor rounds halves away from zero: 7 * 1 / 2 gives (7 + 1) / 2 = 4.
    const std::int64_t magnitude
        = (std::llabs(product) + std::llabs(std::int64_t(denominator)) / 2) / std::llabs(std::int64_t(denominator));
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (result < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(result);
}

} // namespace kyr
