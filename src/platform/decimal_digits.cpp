/*
 * Converts a double into DecimalDigits through std::to_chars in scientific form, then rounds the
 * digit string by hand. Both public rounding calls funnel into RoundToLeadingDigits, which ends by
 * stripping trailing zeros so the no-trailing-zeros rule holds.
 */
#include "platform/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kyr {
namespace {

void StripTrailingZeros(DecimalDigits &number)
{
    while (number.count > 0 && number.digits[number.count - 1] == '0')
        --number.count;
}

void RoundToLeadingDigits(DecimalDigits &number, int keep)
{
    if (keep >= number.count)
        return;
    // When keep is negative, the whole value lies below the kept range and becomes zero. When keep
    // is 0 and the first digit is 5 or more, the carry path below makes a single 1 one power up:
    // 0.06 rounded at power -1 gives 0.1.
    if (keep < 0 || (keep == 0 && number.digits[0] < '5')) {
        number.count = 0;
        return;
    }
    const bool roundUp = number.digits[keep] >= '5';
    number.count = keep;
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && number.digits[i] == '9')
            number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            // 9.99 -> 10.0: a single leading 1 one power higher
            number.digits[0] = '1';
            number.count = 1;
            ++number.exponent;
        }
    }
    StripTrailingZeros(number);
}

} // namespace

int DecimalDigits::DigitAt(int power) const
{
    const int index = exponent - power;
    return index >= 0 && index < count ? digits[index] - '0' : 0;
}

DecimalDigits ToDecimalDigits(double finiteValue, int significantDigits)
{
    DecimalDigits number;
    number.negative = std::signbit(finiteValue);
    if (finiteValue == 0.0 || !std::isfinite(finiteValue))
        return number;

    significantDigits = std::clamp(significantDigits, 1, DecimalDigits::kMaxDigits);
    // "d.ddde-308" fits comfortably
    char text[DecimalDigits::kMaxDigits + 16];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(finiteValue), std::chars_format::scientific,
                                      significantDigits - 1);
    const char *p = text;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            number.digits[number.count++] = *p;
    }
    // to_chars writes the exponent as "e+05" or "e-05". from_chars does not accept a leading '+',
    // so it is skipped, while '-' is parsed.
    std::from_chars(p + (*(p + 1) == '+' ? 2 : 1), result.ptr, number.exponent);
    StripTrailingZeros(number);
    return number;
}

void RoundToSignificant(DecimalDigits &number, int significantDigits)
{
    RoundToLeadingDigits(number, significantDigits);
}

void RoundToPower(DecimalDigits &number, int lowestPower)
{
    if (number.IsZero())
        return;
    // The count of digits kept runs from the first digit's power down to lowestPower: 123.456 has
    // exponent 2, so lowestPower -1 keeps 4 digits and gives 123.5.
    RoundToLeadingDigits(number, std::max(number.exponent - lowestPower + 1, -1));
}

} // namespace kyr
