#include "app/monitor/directories.h"

#include "app/monitor/fixed_names.h"
#include "platform/in_out_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

namespace kyr {
namespace {

void MakeDirectoryIfMissing(const QString &path)
{
    if (QFileInfo(path).isDir())
        return;
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return;
    const int error = errno;
    // Someone else may have made it in the meantime; a file of that name is still an error.
    if (error == EEXIST && QFileInfo(path).isDir())
        return;
    ThrowInOutErrorFromErrno(error);
}

} // namespace

void MakeMissingDirectories(const QString &basePath, QStringView subDir)
{
    const QString base = QDir::cleanPath(basePath);
    MakeDirectoryIfMissing(QFileInfo(base).path());
    MakeDirectoryIfMissing(base);
    MakeDirectoryIfMissing(SubDirPath(base, subDir));
}

} // namespace kyr
