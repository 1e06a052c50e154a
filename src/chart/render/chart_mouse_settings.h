#pragma once

#include "chart/render/zoom_enums.h"

namespace kyr {

// Mouse settings shared by every chart of the program.

// Keys that must be held for a drag to scroll a chart; none at first.
TShiftState PanningKeys();
void SetPanningKeys(TShiftState keys);
// The mouse wheel scrolls charts vertically; on at first.
bool WheelScrolling();
void SetWheelScrolling(bool on);

} // namespace kyr
