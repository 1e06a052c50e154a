#pragma once

#include <QByteArray>
#include <QString>

namespace kyr {

// Creates the file (replacing an old one) and writes the bytes; a failing step raises the
// input/output error of its errno.
void WriteFileBytes(const QString &fileName, const QByteArray &bytes);

} // namespace kyr
