#pragma once

#include <QSize>

namespace kyr {

// The size of a push button in the editor's dialogs, at 96 dpi.
inline constexpr QSize DialogButtonSize(75, 25);

} // namespace kyr
