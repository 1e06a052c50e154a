#pragma once

#include <QObject>

// The enumerations of the series types, in a namespace of their own for their meta-object.
namespace kyr::types_enums {
Q_NAMESPACE

// How several bar series of one direction share the room of a point.
enum TMultiBar { mbNone, mbSide };
Q_ENUM_NS(TMultiBar)

// The figure of a shape series.
enum TChartShapeStyle { chasRectangle, chasCircle, chasTriangle, chasDiamond, chasLine };
Q_ENUM_NS(TChartShapeStyle)

} // namespace kyr::types_enums

namespace kyr {
using namespace types_enums;
}
