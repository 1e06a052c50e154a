#pragma once

#include <QObject>

// The enumerations of the axes. They live in a namespace of their own because a namespace
// carries only one meta-object, and are brought into kyr below.
namespace kyr::axis_enums {
Q_NAMESPACE

// Which labels an axis shows: talAuto lets the axis choose from the series drawn against it.
enum TAxisLabelStyle { talAuto, talNone, talValue, talMark, talText };
Q_ENUM_NS(TAxisLabelStyle)

// Side of the label band a left or right axis aligns its unrotated labels to.
enum TAxisLabelAlign { alDefault, alOpposite };
Q_ENUM_NS(TAxisLabelAlign)

} // namespace kyr::axis_enums

namespace kyr {
using namespace axis_enums;
}
