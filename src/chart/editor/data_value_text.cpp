/*
 * Converts series values to grid text and back, choosing the date-time or the numeric form by the
 * caller's flag.
 */
#include "chart/editor/data_value_text.h"

#include "chart/editor/axis_value_reading.h"
#include "platform/date_time.h"
#include "platform/datetime_picture.h"
#include "platform/general_number.h"

namespace kyr {

namespace {

constexpr int SignificantDigits = 15;

} // namespace

QString DataValueText(double value, bool dateTime, const FormatSettings &formats)
{
    if (dateTime)
        return FormatDateTime(u"ddddd tt", value, formats);
    return FloatToStrGeneral(value, SignificantDigits, formats);
}

double ReadDataValueText(const QString &text, bool dateTime, double previous, const FormatSettings &formats)
{
    if (!dateTime)
        return ReadNumber(text, formats);
    // Two-digit years resolve near the old value's year, or near 2000 when the old value is not a
    // valid date-time.
    const int nearYear = IsValidDateTime(previous) ? DecodeDate(previous).year : 2000;
    return ReadDateTime(text, formats, nearYear);
}

} // namespace kyr
