#pragma once

#include "app/monitor/devices.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QString>

namespace kyr {

// The daily data log: every tick appends one line with the latest readings of the enabled
// monitors to the day's file below basePath + DataDir. The file is opened and closed at
// every tick; a day file that does not exist (first tick of a day, or deleted meanwhile) or
// is empty is made with its banner.
class DataLog
{
public:
    DataLog(QString basePath, const Clock &clock, FormatSettings format);

    // Writes the line for now. A failing file step throws EInOutError and the line is lost;
    // whatever part of it reached the file is taken back, so the file stays line by line.
    void Append(const Devices &devices);

    QString DirectoryPath() const;

private:
    QString m_basePath;
    const Clock &m_clock;
    FormatSettings m_format;
};

} // namespace kyr
