#pragma once

#include "platform/format_settings.h"

#include <QStringView>

namespace kyr {

// Strict conversions of reply texts. Both leave `value` untouched and return
// false when the text does not convert.

// Optional spaces, an optional sign, digits with at most one decimal
// separator (at least one digit in all), an optional exponent ("E" or "e",
// optional sign, digits), optional spaces, nothing else. The separator is the
// locale's or a decimal point: monitors write JSON numbers, which always carry
// a point, whatever the locale of the computer reading them. A value too large
// for a double fails; one too small to represent reads as zero.
bool TryStrToFloat(QStringView text, double &value, const FormatSettings &settings);

// Optional leading spaces, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x" (either case), and nothing after
// them, not even a space. Values outside the int range fail, in either base.
bool TryStrToInt(QStringView text, int &value);

} // namespace kyr
