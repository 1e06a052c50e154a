#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kyr {

struct FormatSettings;

// Texts typed into the axis dialogs, read in the locale's conventions. Each throws
// std::invalid_argument, whose message names the text, when the text does not convert.

double ReadNumber(const QString &text, const FormatSettings &formats);
double ReadTimeOfDay(const QString &text, const FormatSettings &formats);
// A date with an optional time; a two-digit year is taken nearest to `nearYear`.
double ReadDateTime(const QString &text, const FormatSettings &formats, int nearYear);
// A date-time increment in days: "[days] [time of day]" when the text has a blank ("2 06:00:00"),
// else a number of days ("0.5"), else a time of day ("12:00:00"); a text that is none of these
// fails as a number.
double ReadIncrementDays(const QString &text, const FormatSettings &formats);

// Runs `read`; when a text does not read, reports "Incorrect value. Reason: " and the reason, and
// gives nothing.
std::optional<double> ReadOrReport(const std::function<double()> &read);

} // namespace kyr
