#pragma once

#include "platform/format_settings.h"

#include <QString>
#include <QStringView>

namespace kyr {

// Formats a number by a picture such as "#,##0.###":
//   0        a digit that always prints
//   #        a digit that prints only when significant
//   .        the decimal separator (the first one; later ones print as they
//            stand); it is left out when no fraction digit follows
//   ,        before the decimal point: group thousands with the locale's
//            separator
//   E+0 E-0  scientific notation, also with "e"; "+" always signs the
//            exponent, "-" only when negative; the zeros give its minimum
//            number of digits
//   "..." '...'  text printed unchanged; other characters print as they stand
//   ;        separates the sections for positive, negative and zero values
// The value is rounded to the digits the picture shows, halves away from
// zero on its decimal digits (0.5 -> 1, 2.5 -> 3, 0.0005 at ".###" -> .001).
// Without a negative section a "-" precedes negative values; a value that
// rounds to zero takes the zero section, or the first one without a sign.
// An empty picture gives the general format with 15 digits, as do values of
// 1e18 and above, whose digits a fixed picture cannot show meaningfully.
// NaN and infinities give "NAN", "INF" and "-INF".
QString FormatFloat(QStringView picture, double value, const FormatSettings &settings);

} // namespace kyr
