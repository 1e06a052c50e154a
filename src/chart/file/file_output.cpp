/*
 * Writes a byte array to a file, truncating it first. errno is cleared before opening, so a
 * failing open, short write or flush reports its own error.
 */
#include "chart/file/file_output.h"

#include "platform/in_out_error.h"

#include <QFile>

#include <cerrno>

namespace kyr {

void WriteFileBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ThrowInOutErrorFromErrno(errno);
    if (file.write(bytes) != bytes.size() || !file.flush())
        ThrowInOutErrorFromErrno(errno);
}

} // namespace kyr
