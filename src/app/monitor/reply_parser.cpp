#include "app/monitor/reply_parser.h"

#include "app/monitor/fixed_names.h"
#include "platform/number_parse.h"

#include <QLatin1StringView>

namespace kyr {

namespace {

// The value text of a displayed line: the line with every occurrence of its label removed. A line
// without its label gives the empty text, which does not convert: when a long line wraps in the
// reply box, a piece of it such as a bare serial number must not be taken for a reading.
QString ValueText(const QStringList &lines, qsizetype index, QLatin1StringView label)
{
    QString line = lines.value(index);
    return line.contains(label) ? line.remove(label) : QString();
}

bool ParseUnits(const QString &text, TDeviceRecord &device)
{
    int code = 0;
    if (!TryStrToInt(text, code) || code < 0 || code >= qsizetype(DeviceUnitNames.size()))
        return false;
    device.Units.SetText(DeviceUnitNames[code]);
    return true;
}

} // namespace

QString TextFromHTML(const QString &reply)
{
    QString text = reply;
    text.remove(u'{').remove(u'}').remove(u'"');
    text.replace(u':', QLatin1StringView(": "));
    text.replace(u',', QLatin1StringView("\r\n"));
    return text;
}

bool ParseReadings(const QStringList &lines, TDeviceRecord &device, const FormatSettings &format)
{
    constexpr auto separators = TDecimalSeparators::LocaleOrPoint;
    return TryStrToFloat(ValueText(lines, 1, QLatin1StringView("Voltage: ")), device.Voltage, format, separators)
        && TryStrToInt(ValueText(lines, 2, QLatin1StringView("Range: ")), device.Range)
        && TryStrToFloat(ValueText(lines, 3, QLatin1StringView("Activity: ")), device.Activity, format, separators)
        && ParseUnits(ValueText(lines, 4, QLatin1StringView("Units: ")), device);
}

} // namespace kyr
