#pragma once

#include "app/monitor/devices.h"
#include "app/monitor/settings_view.h"

#include <QString>

namespace kyr {

// Loads the device table from the settings file at start and saves it on request.
class DeviceSettings
{
public:
    DeviceSettings(QString basePath, Devices &devices, SettingsView &view, ChartResetter &charts);

    // Fills the table from the settings file, or with the default settings after telling the
    // user when there is none, then shows the settings in the setup controls and resets the
    // charts. A failing file step throws EInOutError; the records read before it stay in the
    // table and the controls and charts are left alone.
    void Load();

    // Takes the settings from the setup controls into the table (address cut to 30
    // characters, tag to 10, readings untouched), writes the settings file, then resets the
    // charts. A failing file step throws EInOutError, the previous file stays as it was and
    // the charts are left alone.
    void Save();

    QString FilePath() const;

private:
    QString m_basePath;
    Devices &m_devices;
    SettingsView &m_view;
    ChartResetter &m_charts;
};

} // namespace kyr
