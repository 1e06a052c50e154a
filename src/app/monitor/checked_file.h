#pragma once

#include <QString>

#include <sys/types.h>

#include <cstddef>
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

    CheckedFile(const CheckedFile &) = delete;
    CheckedFile &operator=(const CheckedFile &) = delete;

    // Fills the whole buffer; the file ending first is "Read beyond end of file".
    void ReadExactly(std::span<std::byte> buffer);
    // Writes every byte; a device that takes no more is "Disk full".
    void WriteAll(std::span<const std::byte> bytes);
    off_t Size() const;
    void Truncate(off_t size);
    // Waits until the data has reached the disk.
    void Sync();
    void Close();

private:
    int m_fd = -1;
};

// Makes sure a rename or a new file in the folder survives a power loss.
void SyncDirectory(const QString &path);

} // namespace kyr
