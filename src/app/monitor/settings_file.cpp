#include "app/monitor/settings_file.h"

#include "app/monitor/checked_file.h"
#include "platform/in_out_error.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace kyr {
namespace {

// Removes the temporary file unless it has been renamed into place.
class TemporaryFileGuard
{
public:
    explicit TemporaryFileGuard(QByteArray nativePath) : m_nativePath(std::move(nativePath)) {}
    ~TemporaryFileGuard()
    {
        if (!m_nativePath.isEmpty())
            ::unlink(m_nativePath.constData());
    }
    TemporaryFileGuard(const TemporaryFileGuard &) = delete;
    TemporaryFileGuard &operator=(const TemporaryFileGuard &) = delete;

    void Release() { m_nativePath.clear(); }

private:
    QByteArray m_nativePath;
};

// The records go over the old ones in one write and only then is the file cut to their size, so
// it never shrinks below a complete table.
void OverwriteInPlace(CheckedFile &file, std::span<const std::byte> image)
{
    file.WriteAll(image);
    file.Truncate(static_cast<off_t>(image.size()));
    file.Sync();
    file.Close();
}

} // namespace

void ReadSettingsFile(const QString &path, Devices &devices)
{
    CheckedFile file(path, O_RDWR);
    for (TDeviceRecord &device : devices.Records()) {
        std::array<std::byte, DeviceRecordSize> image;
        file.ReadExactly(image);
        std::memcpy(&device, image.data(), image.size());
    }
    file.Close();
}

void WriteSettingsFile(const QString &path, const Devices &devices)
{
    const std::span<const std::byte> image = std::as_bytes(devices.Records());
    // The settings file must open for writing, as it always had to: a file the user has
    // write-protected is refused as such, rather than replaced behind the protection.
    int error = 0;
    std::optional<CheckedFile> previous = CheckedFile::TryOpen(path, O_WRONLY, 0, error);
    if (!previous && error != ENOENT)
        ThrowInOutErrorFromErrno(error);

    // A fixed name, so a save cut short leaves no more than one stray file behind.
    const QString temporaryPath = path + QStringLiteral(".tmp");
    std::optional<CheckedFile> temporary
        = CheckedFile::TryOpen(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC, 0666, error);
    if (!temporary) {
        // A folder the user may not write to still holds a settings file they may write to.
        if (previous && (error == EACCES || error == EPERM)) {
            OverwriteInPlace(*previous, image);
            return;
        }
        ThrowInOutErrorFromErrno(error);
    }
    {
        TemporaryFileGuard guard(QFile::encodeName(temporaryPath));
        if (previous)
            temporary->SetMode(previous->Mode());
        temporary->WriteAll(image);
        temporary->Sync();
        temporary->Close();
        if (::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
            ThrowInOutErrorFromErrno(errno);
        guard.Release();
    }
    SyncDirectory(QFileInfo(path).path());
}

} // namespace kyr
