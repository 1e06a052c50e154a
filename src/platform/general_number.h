#pragma once

#include "platform/format_settings.h"

#include <QString>

namespace kyr {

// General number format: the value rounded to significantDigits significant
// digits (halves away from zero), without trailing zeros. Plain notation when
// the rounded value has at most significantDigits digits before the decimal
// separator and is at least 0.0001 in magnitude (1.23, 0.0457, 120),
// otherwise scientific with "E", a "-" only for negative exponents and no
// leading zeros (1.23E3, 1.23E-5, 5E3). Zero is "0"; NaN and infinities give
// "NAN", "INF" and "-INF".
QString FloatToStrGeneral(double value, int significantDigits, const FormatSettings &settings);

} // namespace kyr
