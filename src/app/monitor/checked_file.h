#pragma once

#include <QString>

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <span>

namespace kyr {

// An open file whose every step is checked at once: a failing step throws EInOutError
// with the code of the system error. A file not closed through Close() is closed,
// unchecked, when the object goes away.
class CheckedFile
{
public:
    // flags and mode as for open(2); O_CLOEXEC is always added.
    CheckedFile(const QString &path, int flags, mode_t mode = 0666);
    ~CheckedFile();

    // Opens as the constructor does, but a failure returns nothing and leaves the system's
    // error in error, for callers that have a way round it.
    static std::optional<CheckedFile> TryOpen(const QString &path, int flags, mode_t mode, int &error);

    CheckedFile(CheckedFile &&other) noexcept;
    CheckedFile &operator=(CheckedFile &&) = delete;

    // Fills the whole buffer; the file ending first is "Read beyond end of file".
    void ReadExactly(std::span<std::byte> buffer);
    // Reads up to buffer's size from `offset` on, without moving the file position; returns the
    // bytes read, fewer only at the end of the file.
    std::size_t ReadAt(off_t offset, std::span<std::byte> buffer);
    // Writes every byte; a device that takes no more is "Disk full".
    void WriteAll(std::span<const std::byte> bytes);
    off_t Size() const;
    // The permission bits of the file.
    mode_t Mode() const;
    void SetMode(mode_t mode);
    void Truncate(off_t size);
    // Waits until the data has reached the disk.
    void Sync();
    void Close();

private:
    explicit CheckedFile(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

// Makes sure a rename or a new file in the folder survives a power loss.
void SyncDirectory(const QString &path);

} // namespace kyr
