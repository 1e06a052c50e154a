#pragma once

#include <array>

namespace kyr {

// The significant decimal digits of a finite double, the shared ground of the
// number formatters. The value is ±0.d1d2...dn × 10^(exponent + 1), that is,
// exponent is the power of ten of the first digit. Zero has no digits.
struct DecimalDigits
{
    static constexpr int kMaxDigits = 17;

    std::array<char, kMaxDigits> digits{}; // '0' to '9', no trailing zeros
    int count = 0;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Digit at a power of ten, 0 outside the stored digits.
    int DigitAt(int power) const;
};

// The value correctly rounded to 1 to 17 significant digits. Formatters ask
// for 15 digits, the precision to which a double reads as the decimal number
// a person would write (0.1 + 0.2 gives 0.3, 1.005 stays 1.005).
DecimalDigits ToDecimalDigits(double finiteValue, int significantDigits = 15);

// Both round halves away from zero on the decimal digits, so 0.5, 1.5 and
// 2.5 at whole numbers give 1, 2 and 3, and may carry into a new first digit.
void RoundToSignificant(DecimalDigits &number, int significantDigits);
// Keeps the digits at powers of ten from lowestPower upwards.
void RoundToPower(DecimalDigits &number, int lowestPower);

} // namespace kyr
