#pragma once

#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QString>
#include <QStringView>

namespace kyr {

// Formats a date-time by a picture such as "hh:mm:ss M/d/yy". Letters may be
// in either case:
//   d, dd          day without / with leading zero
//   ddd, dddd      short / long English day name; ddddd the short date format
//   m, mm          month without / with leading zero, or minutes when they
//                  directly follow an hour part ("hh:mm")
//   mmm, mmmm      short / long English month name
//   yy, yyyy       two- / four-digit year
//   h, hh          hour, 24-hour clock unless the picture has an am/pm part
//   n, nn          minutes; s, ss seconds; z, zzz milliseconds
//   am/pm, a/p     "am"/"pm" or "a"/"p" in the letter case of the picture
//   ampm           the locale's am and pm texts
//   t, tt          the short / long time format
//   c              the short date format, then the long time format when the
//                  time of day is not midnight; an empty picture means "c"
//   / and :        the date and time separators
//   "..." '...'    text printed unchanged
// Anything else is printed as it stands. Values outside the years 1 to 9999
// (NaN and infinities included) give an empty text.
QString FormatDateTime(QStringView picture, TDateTime value, const FormatSettings &settings);

} // namespace kyr
