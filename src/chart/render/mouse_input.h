#pragma once

#include "chart/render/render_enums.h"
#include "chart/render/zoom_enums.h"

#include <Qt>

#include <optional>

namespace kyr {

// The chart's button for a Qt button; none for buttons a chart does not use.
std::optional<TMouseButton> ChartButtonOf(Qt::MouseButton button);
// The keys and buttons held during a Qt mouse or wheel event.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// Back to Qt, for the series' click events.
Qt::MouseButton QtButtonOf(TMouseButton button);
Qt::KeyboardModifiers QtModifiersOf(TShiftState shift);

} // namespace kyr
