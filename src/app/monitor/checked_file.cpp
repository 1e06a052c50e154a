/*
 * Wraps one POSIX file descriptor so that each call either does all its work or throws EInOutError
 * built from errno, retrying calls cut short by a signal (EINTR). Reads and writes loop over
 * partial transfers. A move hands the descriptor over and leaves -1 behind, so only one object
 * ever closes it.
 */
#include "app/monitor/checked_file.h"

#include "platform/in_out_error.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kyr {

namespace {

int OpenRetrying(const QString &path, int flags, mode_t mode)
{
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started from this process.
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

CheckedFile::CheckedFile(const QString &path, int flags, mode_t mode) : m_fd(OpenRetrying(path, flags, mode))
{
    if (m_fd < 0)
        ThrowInOutErrorFromErrno(errno);
}

std::optional<CheckedFile> CheckedFile::TryOpen(const QString &path, int flags, mode_t mode, int &error)
{
    const int fd = OpenRetrying(path, flags, mode);
    if (fd < 0) {
        // errno is taken at once, before any further call can change it.
        error = errno;
        return std::nullopt;
    }
    // The private constructor adopts fd without opening the file again.
    return CheckedFile(fd);
}

CheckedFile::CheckedFile(CheckedFile &&other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{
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
        // A read of zero bytes means the file ended before the buffer was full.
        if (got == 0)
            throw EInOutError(kInOutReadBeyondEnd);
        // For example, a 320-byte buffer and a read of 200 leave 120 bytes to fill.
        buffer = buffer.subspan(static_cast<std::size_t>(got));
    }
}

std::size_t CheckedFile::ReadAt(off_t offset, std::span<std::byte> buffer)
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        // pread leaves the file position where it is.
        const ssize_t got = ::pread(m_fd, buffer.data() + total, buffer.size() - total, offset + off_t(total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowInOutErrorFromErrno(errno);
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void CheckedFile::WriteAll(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(m_fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowInOutErrorFromErrno(errno);
        // A write of zero bytes for a non-empty buffer ends the loop as disk full rather than
        // spinning.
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

mode_t CheckedFile::Mode() const
{
    struct stat status = {};
    if (::fstat(m_fd, &status) != 0)
        ThrowInOutErrorFromErrno(errno);
    // The mask keeps the permission bits and the setuid, setgid and sticky bits, and drops the
    // file type.
    return status.st_mode & 07777;
}

void CheckedFile::SetMode(mode_t mode)
{
    if (::fchmod(m_fd, mode) != 0)
        ThrowInOutErrorFromErrno(errno);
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
    // EINTR from close is not reported: the descriptor may already be released, and a retry could
    // close one reused elsewhere.
    if (::close(fd) != 0 && errno != EINTR)
        ThrowInOutErrorFromErrno(errno);
}

void SyncDirectory(const QString &path)
{
    // O_DIRECTORY makes the open fail unless path is a folder; an fsync on it flushes the folder's
    // entries.
    CheckedFile directory(path, O_RDONLY | O_DIRECTORY);
    directory.Sync();
    directory.Close();
}

} // namespace kyr
