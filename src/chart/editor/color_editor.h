#pragma once

#include "chart/canvas/color.h"

#include <optional>

class QWidget;

namespace kyr {

// The platform colour chooser, opened on `current` (system colours resolved; no colour and the
// owner's colour open on white). Empty when the user cancelled.
std::optional<TColor> ChooseColor(QWidget *parent, TColor current);

} // namespace kyr
