#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kyr {

// Windows-1252, the single-byte code page of the settings file and the logs.
// Characters the code page cannot hold become "?". The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same value, so every byte survives a round trip.
QByteArray ToCp1252(QStringView text);
QString FromCp1252(QByteArrayView bytes);

} // namespace kyr
