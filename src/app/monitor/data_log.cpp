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

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace kyr {

namespace {

// Far more than a log line; a file whose end holds no line break this far back is not ours.
constexpr off_t LastLineReach = 4096;

// A run killed while it wrote a line may have left the line's start behind: the system stops a
// write between two pages when its writer is killed. Cuts such a start off, back to the last
// line break, and returns the file's new size; a file ending in a line break, or with none
// within reach, is left as it is.
off_t CutUnfinishedLine(CheckedFile &file, off_t size)
{
    if (size == 0)
        return size;
    std::array<char, LastLineReach> tail;
    const off_t start = std::max<off_t>(0, size - LastLineReach);
    const std::size_t got
        = file.ReadAt(start, std::as_writable_bytes(std::span(tail.data(), std::size_t(size - start))));
    const std::string_view bytes(tail.data(), got);
    const std::size_t lastBreak = bytes.rfind('\n');
    if (lastBreak == std::string_view::npos || lastBreak + 1 == bytes.size())
        return size;
    const off_t whole = start + off_t(lastBreak) + 1;
    file.Truncate(whole);
    return whole;
}

} // namespace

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
    CheckedFile file(path, O_RDWR | O_APPEND | O_CREAT);
    const off_t sizeBefore = CutUnfinishedLine(file, file.Size());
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
