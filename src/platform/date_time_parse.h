#pragma once

#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QStringView>

namespace kyr {

// Strict conversions of dates and times typed by the user, in the locale's conventions. Each
// leaves `value` untouched and returns false when the text does not convert.

// A time of day: hour and minute, optionally seconds and then milliseconds ("6:30", "06:30:15",
// "06:30:15.250"). The parts are joined by the locale's time separator, the milliseconds by "." or
// the decimal separator. An "AM" / "PM" part ("A" / "P", or the locale's texts; any case) may
// follow after blanks and makes the hour 1 to 12. Blanks around the text are allowed. Hours 0-23,
// minutes and seconds 0-59.
bool TryStrToTime(QStringView text, TDateTime &value, const FormatSettings &settings);

// A date: day, month and year as numbers, in the order of the locale's short date format, joined
// by its date separator. A year of one or two digits is taken in the century that puts it
// nearest to `nearYear` (with 2026: 73 is 1973, 30 is 2030).
bool TryStrToDate(QStringView text, TDateTime &value, const FormatSettings &settings, int nearYear);

// A date as TryStrToDate reads it, optionally followed by blanks and a time as TryStrToTime reads it.
bool TryStrToDateTime(QStringView text, TDateTime &value, const FormatSettings &settings, int nearYear);

} // namespace kyr
