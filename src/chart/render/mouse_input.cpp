/*
 * Converts mouse buttons and held keys between Qt's types and the chart's own enumerations, in
 * both directions, so chart code never handles Qt mouse values directly.
 */
#include "chart/render/mouse_input.h"

namespace kyr {

std::optional<TMouseButton> ChartButtonOf(Qt::MouseButton button)
{
    // Buttons other than left, right and middle give no chart button, so the caller can tell an
    // unused button from a known one.
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // ssDouble is never set here; whether a click is the second of a double click is left to the
    // caller.
    TShiftState shift;
    shift.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    shift.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return shift;
}

Qt::MouseButton QtButtonOf(TMouseButton button)
{
    // mbLeft breaks out to the return after the switch, which also covers any value outside the
    // three cases.
    switch (button) {
    case mbRight:
        return Qt::RightButton;
    case mbMiddle:
        return Qt::MiddleButton;
    case mbLeft:
        break;
    }
    return Qt::LeftButton;
}

Qt::KeyboardModifiers QtModifiersOf(TShiftState shift)
{
    // Only the three keys carry over; button flags and ssDouble are dropped, since Qt passes
    // buttons apart from modifiers.
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, shift.testFlag(ssShift));
    modifiers.setFlag(Qt::AltModifier, shift.testFlag(ssAlt));
    modifiers.setFlag(Qt::ControlModifier, shift.testFlag(ssCtrl));
    return modifiers;
}

} // namespace kyr
