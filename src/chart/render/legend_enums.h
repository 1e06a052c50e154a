#pragma once

#include <QObject>

// The enumerations of the legend. They live in a namespace of their own because a namespace can
// carry only one meta-object, and are brought into kyr below.
namespace kyr::legend_enums {
Q_NAMESPACE

// The side of the plot area the legend sits on.
enum TLegendAlignment { laLeft, laRight, laTop, laBottom };
Q_ENUM_NS(TLegendAlignment)

// What the items are: the series, the values of one series, or the last value of each series.
// lsAuto lists the series when there are several (or check boxes), else the values.
enum TLegendStyle { lsAuto, lsSeries, lsValues, lsLastValues };
Q_ENUM_NS(TLegendStyle)

// The unit of the symbol width: percent of the text width, or pixels.
enum TLegendSymbolSize { lcsPercent, lcsPixels };
Q_ENUM_NS(TLegendSymbolSize)

// The side of an item its symbol is drawn on.
enum TLegendSymbolPosition { spLeft, spRight };
Q_ENUM_NS(TLegendSymbolPosition)

} // namespace kyr::legend_enums

namespace kyr {
using namespace legend_enums;
}
