#pragma once

#include <QObject>

// The enumerations of mouse zoom and scroll. They live in a namespace of their own because a
// namespace can carry only one meta-object, and are brought into kyr below.
namespace kyr::zoom_enums {
Q_NAMESPACE

// Which axes a zoom rectangle changes: the horizontal ones, the vertical ones or both.
enum TChartZoomDirection { czdHorizontal, czdVertical, czdBoth };
Q_ENUM_NS(TChartZoomDirection)

// Keys and mouse buttons held during a mouse event, and whether it is the second click of a
// double click.
enum TShiftStateFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_FLAG_NS(TShiftState)

} // namespace kyr::zoom_enums

Q_DECLARE_OPERATORS_FOR_FLAGS(kyr::zoom_enums::TShiftState)

namespace kyr {
using namespace zoom_enums;

// Every key and button of `required` is held in `shift`.
constexpr bool KeysHeld(TShiftState shift, TShiftState required)
{
    return (shift & required) == required;
}

} // namespace kyr
