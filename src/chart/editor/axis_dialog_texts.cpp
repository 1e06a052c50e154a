/*
 * Builds the texts that the axis dialogs and the scales tab show: a time of day, a date-time
 * increment as whole days plus a time, the increment label for either kind of axis, and a fallback
 * axis name. All numbers and times go through FormatSettings, so the locale decides the separators
 * and the time layout.
 */
#include "chart/editor/axis_dialog_texts.h"

#include "chart/axes/chart_axis.h"
#include "chart/axes/time_steps.h"
#include "platform/date_time.h"
#include "platform/datetime_picture.h"
#include "platform/format_settings.h"
#include "platform/general_number.h"
#include "platform/number_picture.h"

#include <cmath>

namespace kyr {

QString TimeText(double value, const FormatSettings &formats)
{
    return FormatDateTime(formats.longTimeFormat, value, formats);
}

QString IncrementDaysText(double value, const FormatSettings &formats)
{
    // An increment of zero or less is shown as one second.
    if (value <= 0)
        return TimeText(kOneSecond, formats);
    if (value < 1)
        return TimeText(value, formats);
    // For example, 2.25 gives 2 whole days, and the remaining 0.25 is added as its time of day, "2
    // 06:00:00".
    const double days = std::trunc(value);
    QString text = FloatToStrGeneral(days, AxisValueDigits, formats);
    if (value > days)
        text += u' ' + TimeText(value - days, formats);
    return text;
}

QString IncrementText(bool isDateTime, bool exact, const QString &format, double value, const FormatSettings &formats)
{
    if (!isDateTime)
        return FormatFloat(format, value, formats);
    const int step = FindTimeStep(value);
    // Only an exact increment that matches a table step shows the step's name. A matching step
    // without `exact` falls through to the days text.
    if (exact && step != NoTimeStep)
        return QString::fromLatin1(TimeStepTable[std::size_t(step)].Name);
    return IncrementDaysText(value, formats);
}

QString AxisDisplayName(const TChartAxis &axis)
{
    const QString caption = axis.Title()->Caption();
    if (!caption.isEmpty())
        return caption;
    // The depth axis is tested before Horizontal, so it never gets a side name.
    if (axis.IsDepthAxis())
        return QStringLiteral("Depth Axis");
    if (axis.Horizontal())
        return axis.OtherSide() ? QStringLiteral("Top Axis") : QStringLiteral("Bottom Axis");
    return axis.OtherSide() ? QStringLiteral("Right Axis") : QStringLiteral("Left Axis");
}

} // namespace kyr
