#pragma once

#include <QString>

namespace kyr {

// The user guide is an HTML file installed beside the program.
inline constexpr const char *UserGuideFileName = "kyrgraph-guide.html";

// Where the guide lies: beside the program's executable.
QString UserGuidePath();
// Opens the guide in the desktop's viewer for HTML files; false when it cannot be opened.
bool OpenUserGuide();

} // namespace kyr
