/*
 * Saves test pictures into the folder that KYR_SCREENSHOT_DIR names, or into the system temporary
 * folder when it is not set.
 */
#include "preview_test_support.h"

#include <QDir>
#include <QImage>

namespace kyr::test {

void SaveScreenshot(const QImage &picture, const QString &fileName)
{
    const QString folder = qEnvironmentVariable("KYR_SCREENSHOT_DIR", QDir::tempPath());
    picture.save(QDir(folder).filePath(fileName));
}

} // namespace kyr::test
