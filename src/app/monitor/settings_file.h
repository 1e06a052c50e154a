#pragma once

#include "app/monitor/devices.h"

#include <QString>

namespace kyr {

// The settings file holds the four device records, device 1 first, 320 bytes, nothing else.
inline constexpr qint64 SettingsFileSize = Devices::Count * DeviceRecordSize;

// Reads the four records of the settings file at path into devices, in turn. The file is
// opened for reading and writing, so a write-protected file is "File access denied". A
// failing step throws EInOutError and leaves the complete records read before it in the table.
// Bytes past the first 320 are ignored.
void ReadSettingsFile(const QString &path, Devices &devices);

// Replaces the settings file at path with the four records. They go to a temporary file in
// the same folder first, which reaches the disk before it is renamed over the settings file
// and takes over its permissions, so a failing step (EInOutError) leaves the previous file as
// it was. A settings file that cannot be opened for writing is "File access denied" and stays
// untouched. When the folder allows no new file but the settings file may be written, the
// records are written over it in place and synced.
void WriteSettingsFile(const QString &path, const Devices &devices);

} // namespace kyr
