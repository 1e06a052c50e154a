#pragma once

#include <QString>

namespace kyr {

struct FormatSettings;

// How the data grid shows and reads a value of a series: a date-time value as the locale's short
// date and long time, any other as a number with up to 15 significant digits.
QString DataValueText(double value, bool dateTime, const FormatSettings &formats);
// Reads what a person typed into the grid; throws std::invalid_argument naming the text when it
// does not convert. A date-time's two-digit year is taken nearest the year of `previous`.
double ReadDataValueText(const QString &text, bool dateTime, double previous, const FormatSettings &formats);

} // namespace kyr
