/*
 * Moves the devices' setup between the settings file, the device table and the view's setup
 * controls. Load fills the table from the file, or from the defaults when there is none, and then
 * fills the controls from the table. Save goes the other way: controls to table, table to file.
 * Both end by having the charts set up again from the table.
 */
#include "app/device_settings.h"

#include "app/directories.h"
#include "app/fixed_names.h"
#include "app/settings_file.h"

#include <QFileInfo>

#include <utility>

namespace kyr {

DeviceSettings::DeviceSettings(QString basePath, Devices &devices, SettingsView &view, ChartResetter &charts)
    : basePath_(std::move(basePath))
    , devices_(devices)
    , view_(view)
    , charts_(charts)
{
}

QString DeviceSettings::FilePath() const
{
    return SettingsFilePath(basePath_);
}

void DeviceSettings::Load()
{
    const QString path = FilePath();
    // A file that exists but fails to read throws out of Load before any control is filled.
    if (QFileInfo::exists(path)) {
        ReadSettingsFile(path, devices_);
    } else {
        view_.ShowSettingsMissing();
        devices_.ApplyDefaultSettings();
    }
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = devices_.Device(number);
        view_.ShowSetupControls(number, DeviceSetup{device.IsEnabled(), device.IPAddress.Text(), device.Tag.Text(),
                                                    device.ChartUnit});
    }
    charts_.Setcharts();
}

void DeviceSettings::Save()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const DeviceSetup setup = view_.SetupControls(number);
        TDeviceRecord &device = devices_.Device(number);
        device.Enabled = setup.Enabled ? 1 : 0;
        device.IPAddress.SetText(setup.IPAddress);
        device.Tag.SetText(setup.Tag);
        device.ChartUnit = setup.ChartUnit;
    }
    MakeMissingDirectories(basePath_, SettingsDir);
    WriteSettingsFile(FilePath(), devices_);
    charts_.Setcharts();
}

} // namespace kyr
