#pragma once

#include "platform/format_settings.h"

#include <QStringView>

namespace kyr {

// Strict conversions of texts. Both leave `value` untouched and return false
// when the text does not convert.

// The decimal separators a number may be written with.
enum class TDecimalSeparators {
    // The locale's only: what a person types.
    Locale,
    // The locale's or a point: monitors write JSON numbers, which always carry
    // a point, whatever the locale of the computer reading them.
    LocaleOrPoint,
};

// Optional spaces, an optional sign, digits with at most one decimal
// separator (at least one digit in all), an optional exponent ("E" or "e",
// optional sign, digits), optional spaces, nothing else. A value too large
// for a double fails; one too small to represent reads as zero.
bool TryStrToFloat(QStringView text, double &value, const FormatSettings &settings,
                   TDecimalSeparators separators = TDecimalSeparators::Locale);

// Optional leading spaces, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x" (either case), and nothing after
// them, not even a space. Values outside the int range fail, in either base.
bool TryStrToInt(QStringView text, int &value);

} // namespace kyr
