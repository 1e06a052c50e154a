/*
 * Converts texts typed into the axis dialogs into numbers, times, date-times and date-time
 * increments with the platform parsers. Each failed parse becomes std::invalid_argument, and the
 * exception's message quotes the text. ReadOrReport wraps any of these readers, catches that
 * exception and sends the reason to the editor's error report.
 */
#include "chart/editor/axis_value_reading.h"

#include "chart/editor/editor_errors.h"
#include "platform/date_time_parse.h"
#include "platform/number_parse.h"

#include <stdexcept>

namespace kyr {
namespace {

[[noreturn]] void Refuse(const char *what, const QString &text)
{
    throw std::invalid_argument(
        QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1StringView(what)).toStdString());
}

} // namespace

double ReadNumber(const QString &text, const FormatSettings &formats)
{
    double value = 0;
    if (!TryStrToFloat(text, value, formats))
        Refuse("number", text);
    return value;
}

double ReadTimeOfDay(const QString &text, const FormatSettings &formats)
{
    TDateTime value = 0;
    if (!TryStrToTime(text, value, formats))
        Refuse("time", text);
    return value;
}

double ReadDateTime(const QString &text, const FormatSettings &formats, int nearYear)
{
    TDateTime value = 0;
    if (!TryStrToDateTime(text, value, formats, nearYear))
        Refuse("date and time", text);
    return value;
}

double ReadIncrementDays(const QString &text, const FormatSettings &formats)
{
    const QString trimmed = text.trimmed();
    // Only the first blank splits the text. In "2 06:00:00" the number 2 and the time 06:00:00 are
    // read separately and added. A second blank stays in the time part and fails there.
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank >= 0)
        return ReadNumber(trimmed.left(blank), formats) + ReadTimeOfDay(trimmed.mid(blank + 1), formats);
    double value = 0;
    // A number is tried before a time, so "0.5" is half a day. The last ReadNumber runs only for
    // text that neither parser took, so its error reads as a number error.
    if (TryStrToFloat(trimmed, value, formats) || TryStrToTime(trimmed, value, formats))
        return value;
    return ReadNumber(trimmed, formats);
}

std::optional<double> ReadOrReport(const std::function<double()> &read)
{
    try {
        // Only std::invalid_argument is caught; any other exception from `read` passes through.
        return read();
    } catch (const std::invalid_argument &error) {
        ReportEditorError(QStringLiteral("Incorrect value. Reason: %1").arg(QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

} // namespace kyr
