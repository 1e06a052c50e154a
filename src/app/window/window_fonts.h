#pragma once

#include <QFont>

namespace kyr {

// The main window's font: the desktop's sans-serif at 8 points.
QFont WindowFont();
// The window font in bold, for the captions of the setup page.
QFont BoldFont();
// The window font in bold at 12 points, for the headings of the setup page.
QFont HeadingFont();

} // namespace kyr
