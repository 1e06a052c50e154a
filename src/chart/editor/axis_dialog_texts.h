#pragma once

#include <QString>

namespace kyr {

class TChartAxis;
struct FormatSettings;

// The significant digits of an axis value written as a number in the axis dialogs.
inline constexpr int AxisValueDigits = 15;

// A time of day in the locale's long time format ("06:00:00").
QString TimeText(double value, const FormatSettings &formats);

// A date-time increment as days and a time of day: one second for values of 0 or less, whole days
// from one day up (followed by a blank and the time of the fraction, when there is one), else the
// time of day: "00:00:01", "2 06:00:00", "1", "12:00:00".
QString IncrementDaysText(double value, const FormatSettings &formats);

// An axis increment as the axis page shows it. Numeric axis: `value` formatted with `format` (the
// axis's AxisValuesFormat). Date-time axis: the name of the standard step when `exact` is set and
// the value is one ("One Second"), else IncrementDaysText.
QString IncrementText(bool isDateTime, bool exact, const QString &format, double value, const FormatSettings &formats);

// The axis's title caption; without one "Bottom Axis", "Top Axis", "Left Axis", "Right Axis" or
// "Depth Axis".
QString AxisDisplayName(const TChartAxis &axis);

} // namespace kyr
