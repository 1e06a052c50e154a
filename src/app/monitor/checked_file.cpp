#include "app/monitor/checked_file.h"

#include "platform/in_out_error.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kyr {

CheckedFile::CheckedFile(const QString &path, int flags, mode_t mode)
{
    do {
        m_fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        ThrowInOutErrorFromErrno(errno);
}

CheckedFile::~CheckedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CheckedFile::ReadExactly(std::span<std::byte> buffer)
{
    while (!buffer.empty()) {
        const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowInOutErrorFromErrno(errno);
        if (got == 0)
            throw EInOutError(kInOutReadBeyondEnd);
        buffer = buffer.subspan(static_cast<std::size_t>(got));
    }
}

void CheckedFile::WriteAll(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(m_fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowInOutErrorFromErrno(errno);
        if (put == 0)
            throw EInOutError(kInOutDiskFull);
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
}

off_t CheckedFile::Size() const
{
    struct stat status = {};
    if (::fstat(m_fd, &status) != 0)
        ThrowInOutErrorFromErrno(errno);
    return status.st_size;
}

void CheckedFile::Truncate(off_t size)
{
    if (::ftruncate(m_fd, size) != 0)
        ThrowInOutErrorFromErrno(errno);
}

void CheckedFile::Sync()
{
    if (::fsync(m_fd) != 0)
        ThrowInOutErrorFromErrno(errno);
}

void CheckedFile::Close()
{
    // The descriptor is gone even when close reports an error, so it is never closed twice.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowInOutErrorFromErrno(errno);
}

void SyncDirectory(const QString &path)
{
    CheckedFile directory(path, O_RDONLY | O_DIRECTORY);
    directory.Sync();
    directory.Close();
}

} // namespace kyr
