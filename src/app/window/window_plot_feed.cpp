/*
 * Wraps each chart in a ChartPlotView member and builds the PlotFeed over them. Because the views
 * are declared before m_feed, they exist when the feed takes their addresses.
 */
#include "app/window/window_plot_feed.h"

namespace kyr {
namespace {

// The feed keeps these addresses into this object, which is why copying is deleted.
std::array<PlotChart *, Devices::Count> Pointers(std::array<ChartPlotView, Devices::Count> &views)
{
    std::array<PlotChart *, Devices::Count> pointers{};
    for (std::size_t n = 0; n < views.size(); ++n)
        pointers[n] = &views[n];
    return pointers;
}

} // namespace

WindowPlotFeed::WindowPlotFeed(const Devices &devices, const Clock &clock, TChart &voltageChart,
                               const std::array<TChart *, Devices::Count> &activityCharts)
    : m_voltageView(voltageChart)
    , m_activityViews{ChartPlotView(*activityCharts[0]), ChartPlotView(*activityCharts[1]),
                      ChartPlotView(*activityCharts[2]), ChartPlotView(*activityCharts[3])}
    , m_feed(devices, clock, m_voltageView, Pointers(m_activityViews))
{
}

} // namespace kyr
