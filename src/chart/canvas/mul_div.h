#pragma once

namespace kyr {

// number * numerator / denominator with a 64-bit intermediate, rounded to the nearest integer,
// halves away from zero. A zero denominator gives 0; results beyond the int range are clamped.
int MulDiv(int number, int numerator, int denominator);

} // namespace kyr
