/*
 * Helpers shared by the main-window tests. Each window is built on a base folder below the
 * fixture's temporary root, reads the settings file the test wrote there first, and takes the
 * fixture's fake clock and the POSIX format settings. A test writes settings, opens the window and
 * then drives it. OpenWindowPolling bundles those steps for tests against a running simulator.
 * Poll then runs the window's ticks by hand, since the poll timer has been stopped.
 */
#include "main_window_fixture.h"

#include "app/monitor/fixed_names.h"
#include "app/monitor/settings_file.h"
#include "platform/format_settings.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace kyr::test {

QString MainWindowTest::SettingsPath() const
{
    return SettingsFilePath(BasePath());
}

QByteArray MainWindowTest::SettingsBytes() const
{
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Devices MainWindowTest::QuietDevices()
{
    Devices devices;
    for (int number = 1; number <= Devices::Count; ++number) {
        TDeviceRecord &device = devices.Device(number);
        device.IPAddress.SetText(QStringLiteral("127.0.0.1:1"));
        device.Tag.SetText(QStringLiteral("Q%1").arg(number));
        // Monitor 4 gets chart unit 1 and the others get number - 1, so monitors 1 to 4 get 0, 1,
        // 2, 1.
        device.ChartUnit = number == 4 ? 1 : number - 1;
    }
    return devices;
}

void MainWindowTest::WriteSettings(const Devices &devices)
{
    // A fresh temporary root has no settings folder yet, and WriteSettingsFile is given only the
    // file's path.
    ASSERT_TRUE(QDir().mkpath(SubDirPath(BasePath(), SettingsDir)));
    WriteSettingsFile(SettingsPath(), devices);
}

void MainWindowTest::WriteSettingsBytes(const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(SubDirPath(BasePath(), SettingsDir)));
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TfrmMain &MainWindowTest::OpenWindow()
{
    // Assigning to the unique_ptr destroys any window opened before, so the fixture holds at most
    // one.
    m_window = std::make_unique<TfrmMain>(BasePath(), m_clock, FormatSettings::Posix());
    return *m_window;
}

TfrmMain &MainWindowTest::OpenWindowPolling(const sim::test::RunningSimulator &simulator, int count)
{
    Devices devices = QuietDevices();
    for (int number = 1; number <= count; ++number) {
        const sim::Endpoint &monitor = simulator.monitor(number);
        devices.Device(number).Enabled = 1;
        devices.Device(number).IPAddress.SetText(monitor.address.toString() + u':' + QString::number(monitor.port));
    }
    WriteSettings(devices);
    TfrmMain &window = OpenWindow();
    // The timer is stopped right after construction so that no poll runs by itself; Poll ticks in
    // its place.
    Find<QTimer>(QStringLiteral("GetTimer")).stop();
    return window;
}

void MainWindowTest::Poll()
{
    constexpr int kPatience = 10000; // ms; every exchange ends within about three seconds
    m_window->GetTimerTimer();
    // The timer's handler is called directly, then the wait lasts until Polling() is false. The
    // ASSERT only returns from Poll, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_window->Polling(); }, kPatience));
}

} // namespace kyr::test
