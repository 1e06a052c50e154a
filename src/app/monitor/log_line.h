#pragma once

#include "app/monitor/devices.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QString>

namespace kyr {

// Texts of the daily data log. Every line ends with "\r\n".

// The day file's name for the date of now, e.g. "2024-3-7.txt" (no leading zeros).
QString DayFileName(TDateTime now);

// The four lines a new day file begins with: title, "Date:  " and the short date, an empty
// line, and the column header naming all four monitors.
QString DayFileBanner(TDateTime now, const FormatSettings &format);

// The time of now in the long time format and ";", then voltage, range, activity and unit of
// every enabled monitor, in device order, each followed by ";". Readings have 3 significant
// digits, units lose their "/m³".
QString LogLine(const Devices &devices, TDateTime now, const FormatSettings &format);

} // namespace kyr
