#pragma once

#include "chart/series/series_chart.h"

#include <QString>

#include <functional>
#include <optional>

namespace kyr {

class TChartAxis;
class TChartSeries;

// The chart's label events. OnGetAxisLabel may change the text of a value label (series null,
// value index -1) or of a point label; OnGetNextAxisLabel supplies label values one by one
// until it leaves `stop` set.
using TAxisOnGetLabel
    = std::function<void(const TChartAxis &sender, TChartSeries *series, int valueIndex, QString &labelText)>;
using TAxisOnGetNextLabel
    = std::function<void(const TChartAxis &sender, int labelIndex, double &labelValue, bool &stop)>;

// A range of axis values.
struct TAxisValueRange
{
    double Minimum = 0;
    double Maximum = 0;
};

// What the axes need from the chart that holds them, on top of what its series need: which
// axes are shown, the 3D sizes, paging, printing and the label events.
class TAxisChart : public TSeriesChart
{
public:
    // The chart's rule for whether the axis is drawn and takes room.
    virtual bool AxisShown(const TChartAxis &axis) const = 0;
    // The room the 3D wall beside the axis takes (0 in 2D charts).
    virtual int WallSizeOf(const TChartAxis &axis) const = 0;
    // The depth of the 3D view in pixels (0 in 2D charts).
    virtual int TotalDepth() const = 0;
    // Axes are drawn before the series (else after them).
    virtual bool AxisBehind() const = 0;
    // The range of the shown page on an axis that carries the X values of its first series;
    // none when the chart is not paged or the axis carries no X values.
    virtual std::optional<TAxisValueRange> PagedAxisRange(const TChartAxis &axis) const = 0;
    // While a print is in progress, a non-solid one-pixel canvas pen becomes the device's thinnest.
    virtual void AdjustPenForPrinting() = 0;

    virtual const TAxisOnGetLabel &OnGetAxisLabelEvent() const = 0;
    virtual const TAxisOnGetNextLabel &OnGetNextAxisLabelEvent() const = 0;

protected:
    ~TAxisChart() = default;
};

} // namespace kyr
