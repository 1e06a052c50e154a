/*
 * Builds the program's fixed paths from the home directory and the fixed directory and file names.
 */
#include "app/monitor/fixed_names.h"

#include <QDir>

namespace kyr {

QString BasePath()
{
    return QDir::homePath() + QStringLiteral("/Halvek/KyrGraph/");
}

QString SubDirPath(const QString &basePath, QStringView subDir)
{
    QString path = basePath;
    // The separator is added only when it is missing, so "a" and "a/" both give "a/settings/".
    if (!path.endsWith(u'/'))
        path += u'/';
    return path.append(subDir);
}

QString SettingsFilePath(const QString &basePath)
{
    return SubDirPath(basePath, SettingsDir).append(SettingsFileName);
}

} // namespace kyr
