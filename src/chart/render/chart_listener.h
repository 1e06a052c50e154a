#pragma once

#include "chart/series/series_enums.h"

namespace kyr {

class TChartSeries;
class TCustomChartPanel;

// Something that follows a chart without belonging to it (an editor page, a page navigator, a
// preview). The chart does not own its listeners; a listener removes itself before it goes away.
// Every notice does nothing unless a listener wants it.
class TChartListener {
public:
    // View3D was switched.
    virtual void ChartViewChanged(TCustomChartPanel & /*chart*/) {}
    // Page or MaxPointsPerPage was set.
    virtual void ChartPageChanged(TCustomChartPanel & /*chart*/) {}
    virtual void ChartSeriesEvent(TCustomChartPanel & /*chart*/, TChartSeries & /*series*/,
                                  TChartSeriesEventKind /*kind*/)
    {
    }

protected:
    ~TChartListener() = default;
};

} // namespace kyr
