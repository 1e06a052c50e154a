/*
 * Formats the texts of the daily data log: the day file's name, its banner, and one
 * semicolon-separated line per tick. Dates, times and numbers follow the given FormatSettings.
 */
#include "app/monitor/log_line.h"

#include "platform/datetime_picture.h"
#include "platform/general_number.h"

namespace kyr {
namespace {

constexpr QLatin1StringView LineEnd("\r\n");
constexpr int SignificantDigits = 3;

QString UnitField(const TDeviceRecord &device)
{
    // "Bq/m³" becomes "Bq", and "Ci/m³" becomes "Ci". A unit without that suffix is kept whole.
    return device.Units.Text().remove(QStringLiteral("/m³"));
}

} // namespace

QString DayFileName(TDateTime now)
{
    const CivilDate date = DecodeDate(now);
    return QStringLiteral("%1-%2-%3.txt").arg(date.year).arg(date.month).arg(date.day);
}

QString DayFileBanner(TDateTime now, const FormatSettings &format)
{
    QString banner = QStringLiteral("KyrGraph Data File") + LineEnd;
    banner += QStringLiteral("Date:  ") + FormatDateTime(format.shortDateFormat, now, format) + LineEnd;
    banner += LineEnd;
    banner += QStringLiteral("Time");
    for (int number = 1; number <= Devices::Count; ++number) {
        // The header always has sixteen columns after Time, four per monitor. LogLine writes
        // fields only for enabled monitors, so with monitor 2 disabled, monitor 3's figures sit
        // under the Kyr2 columns.
        for (const char *column : {"Voltage", "Range", "Activity", "Units"})
            banner += QStringLiteral(";Kyr%1 %2").arg(number).arg(QLatin1StringView(column));
    }
    return banner + LineEnd;
}

QString LogLine(const Devices &devices, TDateTime now, const FormatSettings &format)
{
    // Every field ends with ';', the last one included. For example, a line for two enabled
    // monitors has 1 + 4·2 = 9 semicolons.
    QString line = FormatDateTime(format.longTimeFormat, now, format) + u';';
    for (const TDeviceRecord &device : devices.Records()) {
        if (!device.IsEnabled())
            continue;
        line += FloatToStrGeneral(device.Voltage, SignificantDigits, format) + u';';
        line += QString::number(device.Range) + u';';
        line += FloatToStrGeneral(device.Activity, SignificantDigits, format) + u';';
        line += UnitField(device) + u';';
    }
    return line + LineEnd;
}

} // namespace kyr
