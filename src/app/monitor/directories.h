#pragma once

#include <QString>
#include <QStringView>

namespace kyr {

// Makes, in this order and each with a single-level make-directory, whichever is missing of
// the base directory's parent, the base directory and basePath + subDir. A failure throws
// EInOutError; the grandparent of the base directory is never made.
void MakeMissingDirectories(const QString &basePath, QStringView subDir);

} // namespace kyr
