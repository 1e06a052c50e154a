#pragma once

#include <QObject>

// The enumerations of the chart panel. They live in a namespace of their own because a namespace
// can carry only one meta-object, and are brought into kyr below.
namespace kyr::render_enums {
Q_NAMESPACE

// How the panel's background picture fills its rectangle.
enum TChartBackImageMode { pbmStretch, pbmTile, pbmCenter };
Q_ENUM_NS(TChartBackImageMode)

// Which directions the mouse may scroll a chart in.
enum TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };
Q_ENUM_NS(TPanningMode)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

// The line around a panel: none, or one pixel in the window frame colour.
enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

} // namespace kyr::render_enums

namespace kyr {
using namespace render_enums;
}
