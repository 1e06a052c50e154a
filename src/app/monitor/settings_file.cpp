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
    // A fixed name, so a save cut short leaves no more than one stray file behind.
    const QString temporaryPath = path + QStringLiteral(".tmp");
    {
        CheckedFile file(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC);
        TemporaryFileGuard guard(QFile::encodeName(temporaryPath));
        file.WriteAll(std::as_bytes(devices.Records()));
        file.Sync();
        file.Close();
        if (::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
            ThrowInOutErrorFromErrno(errno);
        guard.Release();
    }
    SyncDirectory(QFileInfo(path).path());
}

} // namespace kyr
