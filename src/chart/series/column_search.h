#pragma once

#include <algorithm>

namespace kyr {

// The last index of the pixel column `x` that starts at index `first` (x = pixelOf(first)),
// among indexes up to `last` whose pixels never turn back (all rising or all falling). It looks
// first where a column of `lengthGuess` indexes would end, then gallops and bisects, so a
// column as long as the one before costs two pixel conversions.
template <typename PixelOf>
int ColumnEnd(int first, int last, int x, int lengthGuess, PixelOf pixelOf)
{
    // `low` is known to be in the column; `high` is past it (last + 1 at most).
    int low = first;
    int high = last + 1;
    const int guess = std::clamp(first + lengthGuess - 1, first, last);
    int step = 1;
    if (pixelOf(guess) == x) {
        low = guess;
        while (low + step <= last && pixelOf(low + step) == x) {
            low += step;
            step *= 2;
        }
        high = std::min(low + step, last + 1);
    } else {
        high = guess;
        while (high - step > first && pixelOf(high - step) != x) {
            high -= step;
            step *= 2;
        }
        low = std::max(high - step, first);
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (pixelOf(middle) == x)
            low = middle;
        else
            high = middle;
    }
    return low;
}

} // namespace kyr
