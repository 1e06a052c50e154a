#pragma once

#include "app/monitor/plot_feed.h"
#include "app/window/chart_plot_view.h"

#include <array>

namespace kyr {

class TChart;

// The plot feed over the window's charts: the voltage chart with a line per monitor, and one
// activity chart per monitor.
class WindowPlotFeed
{
public:
    WindowPlotFeed(const Devices &devices, const Clock &clock, TChart &voltageChart,
                   const std::array<TChart *, Devices::Count> &activityCharts);

    WindowPlotFeed(const WindowPlotFeed &) = delete;
    WindowPlotFeed &operator=(const WindowPlotFeed &) = delete;

    void PlotData() { m_feed.PlotData(); }
    void Setcharts() { m_feed.Setcharts(); }

private:
    ChartPlotView m_voltageView;
    std::array<ChartPlotView, Devices::Count> m_activityViews;
    PlotFeed m_feed;
};

} // namespace kyr
