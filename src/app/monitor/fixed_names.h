#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace kyr {

// Below the base directory (see BasePath) the program keeps its settings and its data log.
inline constexpr QStringView SettingsDir = u"settings/";
inline constexpr QStringView DataDir = u"data/";
inline constexpr QStringView SettingsFileName = u"Device.set";

// Activity units a monitor can report.
inline constexpr std::array<QStringView, 2> DeviceUnitNames{u"Ci/m³", u"Bq/m³"};
// Units an activity chart can be drawn in; TDeviceRecord::ChartUnit indexes this list.
inline constexpr std::array<QStringView, 3> ChartUnitNames{u"mCi/m³", u"Ci/m³", u"kCi/m³"};

// The program's base directory, "Halvek/KyrGraph/" in the user's home, ending with "/".
// Only the program's start picks it; every component takes its base directory as an argument.
QString BasePath();

// basePath + SettingsDir + SettingsFileName; basePath may end with "/" or not.
QString SettingsFilePath(const QString &basePath);
// basePath + subDir, for SettingsDir and DataDir; ends with "/".
QString SubDirPath(const QString &basePath, QStringView subDir);

} // namespace kyr
