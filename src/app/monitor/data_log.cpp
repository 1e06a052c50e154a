#include "app/monitor/data_log.h"

#include "app/monitor/checked_file.h"
#include "app/monitor/directories.h"
#include "app/monitor/fixed_names.h"
#include "app/monitor/log_line.h"
#include "platform/code_page.h"
#include "platform/in_out_error.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <span>
#include <utility>

namespace kyr {

DataLog::DataLog(QString basePath, const Clock &clock, FormatSettings format)
    : m_basePath(std::move(basePath))
    , m_clock(clock)
    , m_format(std::move(format))
{
}

QString DataLog::DirectoryPath() const
{
    return SubDirPath(m_basePath, DataDir);
}

void DataLog::Append(const Devices &devices)
{
    // One reading of the clock, so that around midnight the line's time, the file's day and
    // the banner's date belong together.
    const TDateTime now = m_clock.Now();
    const QString line = LogLine(devices, now, m_format);
    MakeMissingDirectories(m_basePath, DataDir);

    const QString path = DirectoryPath() + DayFileName(now);
    CheckedFile file(path, O_WRONLY | O_APPEND | O_CREAT);
    const off_t sizeBefore = file.Size();
    // An empty file is new: made just now, or left empty by a run that ended between making it
    // and writing to it. Either way it gets its banner.
    const bool isNewFile = sizeBefore == 0;
    const QByteArray bytes = ToCp1252(isNewFile ? DayFileBanner(now, m_format) + line : line);
    try {
        file.WriteAll(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    } catch (const EInOutError &) {
        // A line cut short would run into the next one. Taking it back is best effort: the
        // write's error is the one to report.
        if (isNewFile) {
            ::unlink(QFile::encodeName(path).constData());
        } else {
            try {
                file.Truncate(sizeBefore);
            } catch (const EInOutError &) {
            }
        }
        throw;
    }
    file.Close();
}

} // namespace kyr
