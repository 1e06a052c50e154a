#pragma once

#include "app/monitor/device_record.h"
#include "platform/format_settings.h"

#include <QString>
#include <QStringList>

namespace kyr {

// Flattens a monitor's reply, a flat JSON object, into one line per member ("Voltage: 1.02"):
// braces and double quotes are dropped, every ":" becomes ": " and every "," a line break
// (carriage return and line feed).
QString TextFromHTML(const QString &reply);

// Takes the readings out of the displayed lines of a reply box. Lines 1 to 4 carry, in this
// order, "Voltage: " and a number, "Range: " and an integer, "Activity: " and a number, and
// "Units: " and the unit code, 0 or 1 (an index into DeviceUnitNames); line 0 is not read.
// A line's value is the line with every occurrence of its label removed; a line without its
// label has no value. Each value is stored as soon as it converts; the first line that does not
// convert ends the parse and the later fields keep their values. A missing line reads as empty
// text, which does not convert. Returns whether all four fields were stored.
bool ParseReadings(const QStringList &lines, TDeviceRecord &device, const FormatSettings &format);

} // namespace kyr
