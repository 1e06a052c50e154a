#pragma once

#include <QString>

namespace kyr {

// What the setup controls of one monitor show: check box, address edit, tag edit and the
// chart unit combo box (-1 when the user typed a text that selects no item).
struct DeviceSetup
{
    bool Enabled = false;
    QString IPAddress;
    QString Tag;
    int ChartUnit = 0;

    friend bool operator==(const DeviceSetup &, const DeviceSetup &) = default;
};

// The setup page of the main window, as the settings load and save see it.
class SettingsView
{
public:
    virtual ~SettingsView() = default;

    // number is the device number, 1 to 4.
    virtual DeviceSetup SetupControls(int number) const = 0;
    virtual void ShowSetupControls(int number, const DeviceSetup &setup) = 0;
    // Tells the user, modally, that there is no settings file (SettingsMissingText).
    virtual void ShowSettingsMissing() = 0;
};

// Clears the activity chart of every enabled monitor and names its axis after the chosen unit.
class ChartResetter
{
public:
    virtual ~ChartResetter() = default;

    virtual void Setcharts() = 0;
};

// The text of the message box shown when there is no settings file, titled "Error".
inline constexpr QStringView SettingsMissingText
    = u"The Device Settings file is missing.\n\rAll Device settings will be returned to default.";

} // namespace kyr
