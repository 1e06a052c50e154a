/*
 * Builds the guide's path in the executable's folder and hands it to the desktop as a local file
 * URL.
 */
#include "chart/editor/user_guide.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace kyr {

QString UserGuidePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(UserGuideFileName));
}

bool OpenUserGuide()
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(UserGuidePath()));
}

} // namespace kyr
