#pragma once

#include <QObject>

// The enumerations of value lists and series. They live in a namespace of their own
// because a namespace carries only one meta-object, and are brought into kyr below.
namespace kyr::series_enums {
Q_NAMESPACE

enum TChartListOrder { loNone, loAscending, loDescending };
Q_ENUM_NS(TChartListOrder)

enum THorizAxis { aTopAxis, aBottomAxis, aBothHorizAxis, aCustomHorizAxis };
Q_ENUM_NS(THorizAxis)

enum TVertAxis { aLeftAxis, aRightAxis, aBothVertAxis, aCustomVertAxis };
Q_ENUM_NS(TVertAxis)

enum TSeriesMarksStyle {
    smsValue,
    smsPercent,
    smsLabel,
    smsLabelPercent,
    smsLabelValue,
    smsLegend,
    smsPercentTotal,
    smsLabelPercentTotal,
    smsXValue,
    smsXY
};
Q_ENUM_NS(TSeriesMarksStyle)

// What one legend line of a point shows.
enum TLegendTextStyle {
    ltsPlain,
    ltsLeftValue,
    ltsRightValue,
    ltsLeftPercent,
    ltsRightPercent,
    ltsXValue,
    ltsValue,
    ltsPercent,
    ltsXAndValue,
    ltsXAndPercent
};
Q_ENUM_NS(TLegendTextStyle)

// What a chart tells its listeners about one of its series.
enum TChartSeriesEventKind {
    seAdded,
    seRemoved,
    seTitleChanged,
    seColorChanged,
    seOrderSwapped,
    seActiveChanged,
    seDataRefreshed
};
Q_ENUM_NS(TChartSeriesEventKind)

} // namespace kyr::series_enums

namespace kyr {
using namespace series_enums;
}
