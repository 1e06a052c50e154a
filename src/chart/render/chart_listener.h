#pragma once

#include "chart/series/series_enums.h"

namespace kyr {

class TChartSeries;
class TCustomChart;
class TCustomChartPanel;
struct TChartMouseEvent;

// Something that follows a chart without belonging to it (an editor page, a page navigator, a
// preview). The chart does not own its listeners; a listener removes itself before it goes away.
// Every notice does nothing unless a listener wants it.
class TChartListener
{
public:
    // View3D was switched.
    virtual void ChartViewChanged(TCustomChartPanel & /*chart*/) {}
    // Page or MaxPointsPerPage was set.
    virtual void ChartPageChanged(TCustomChartPanel & /*chart*/) {}
    virtual void ChartSeriesEvent(TCustomChartPanel & /*chart*/, TChartSeries & /*series*/,
                                  TChartSeriesEventKind /*kind*/)
    {
    }
    // A mouse button went down or up, or the mouse moved, over the chart. A listener that sets
    // the chart's MouseHandled when a button goes down keeps it from the listeners after it and
    // from the chart's own handling.
    virtual void ChartMouseEvent(TCustomChart & /*chart*/, const TChartMouseEvent & /*event*/) {}

protected:
    ~TChartListener() = default;
};

} // namespace kyr
