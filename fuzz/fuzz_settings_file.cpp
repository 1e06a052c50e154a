// Loads the settings file from arbitrary bytes, then uses the table as the program does after a
// load: the setup texts, the chart units and a log line of the readings. A file of 320 bytes or
// more loads its first 320 bytes unchanged; a shorter one fails with "Read beyond end of file".

#include "app/monitor/devices.h"
#include "app/monitor/log_line.h"
#include "app/monitor/plot_feed.h"
#include "app/monitor/settings_file.h"
#include "platform/format_settings.h"
#include "platform/in_out_error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace kyr;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

QString SettingsPath()
{
    // A folder of its own for the run, in memory where the system offers it.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/kyr_fuzz_settings-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/kyr_fuzz_settings-XXXXXX"));
    Require(folder.isValid());
    return folder.filePath(QStringLiteral("Device.set"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = SettingsPath();
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Require(file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size))
                == static_cast<qint64>(size));
    }

    Devices devices;
    try {
        ReadSettingsFile(path, devices);
    } catch (const EInOutError &error) {
        Require(size < static_cast<std::size_t>(SettingsFileSize) && error.Code() == kInOutReadBeyondEnd);
        return 0;
    }
    Require(size >= static_cast<std::size_t>(SettingsFileSize));
    Require(std::memcmp(devices.Records().data(), data, SettingsFileSize) == 0);

    for (const TDeviceRecord &device : devices.Records()) {
        Require(device.IPAddress.Text().size() <= 30 && device.Tag.Text().size() <= 10
                && device.Units.Text().size() <= 10);
        Require(ActivityAxisCaption(device).startsWith(QStringLiteral("Activity")));
        static_cast<void>(ActivityFactor(device.ChartUnit));
    }
    const QString line = LogLine(devices, 45000.5, FormatSettings::Posix());
    Require(line.endsWith(QStringLiteral(";\r\n")));
    return 0;
}
