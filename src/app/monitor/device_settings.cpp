/*
 * Moves the settings between the settings file, the device table and the setup controls. Load
 * reads the file, or applies the defaults when there is none, and copies each record into the
 * controls. Save copies the controls back into the table and writes the file. Both end by
 * resetting the charts, so axis titles follow the settings just loaded or saved.
 */
#include "app/monitor/device_settings.h"

#include "app/monitor/directories.h"
#include "app/monitor/fixed_names.h"
#include "app/monitor/settings_file.h"

#include <QFileInfo>

#include <utility>

namespace kyr {

DeviceSettings::DeviceSettings(QString basePath, Devices &devices, SettingsView &view, ChartResetter &charts)
    : m_basePath(std::move(basePath))
    , m_devices(devices)
    , m_view(view)
    , m_charts(charts)
{
}

QString DeviceSettings::FilePath() const
{
    return SettingsFilePath(m_basePath);
}

void DeviceSettings::Load()
{
    const QString path = FilePath();
    if (QFileInfo::exists(path)) {
        ReadSettingsFile(path, m_devices);
    } else {
        m_view.ShowSettingsMissing();
        m_devices.ApplyDefaultSettings();
    }
    // Only the setting fields reach the controls; the readings stay in the table and are not
    // shown.
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = m_devices.Device(number);
        m_view.ShowSetupControls(
            number, DeviceSetup{device.IsEnabled(), device.IPAddress.Text(), device.Tag.Text(), device.ChartUnit});
    }
    m_charts.Setcharts();
}

void DeviceSettings::Save()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const DeviceSetup setup = m_view.SetupControls(number);
        TDeviceRecord &device = m_devices.Device(number);
        device.Enabled = setup.Enabled ? 1 : 0;
        device.IPAddress.SetText(setup.IPAddress);
        device.Tag.SetText(setup.Tag);
        device.ChartUnit = setup.ChartUnit;
    }
    // The settings directory and its parents are made first, so the write has a place to go.
    MakeMissingDirectories(m_basePath, SettingsDir);
    WriteSettingsFile(FilePath(), m_devices);
    m_charts.Setcharts();
}

} // namespace kyr
