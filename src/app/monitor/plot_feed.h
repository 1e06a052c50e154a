#pragma once

#include "app/monitor/devices.h"
#include "app/monitor/plot_chart.h"
#include "platform/date_time.h"

#include <QString>

#include <array>

namespace kyr {

// The factor from the activity a monitor reports to the chart unit chartUnit (an index into
// ChartUnitNames): 1000, 1 or 0.001. A unit outside the list plots the monitor's own figures,
// factor 1.
double ActivityFactor(int chartUnit);

// The left axis title of a monitor's activity chart: "Activity (" + the chart unit + ")". A chart
// unit outside the list names the unit the monitor reports, or none before it has reported one.
QString ActivityAxisCaption(const TDeviceRecord &device);

// Feeds the window's charts with the monitors' readings: after every poll a voltage point to
// the monitor's line of the voltage chart and a scaled activity point to its activity chart,
// each line keeping a rolling day of one-second points.
class PlotFeed
{
public:
    // A line holding more points than this loses its first one before the next is added, so it
    // holds at most MaxPointsBeforeAdd + 1 points: a day of seconds and one more.
    static constexpr int MaxPointsBeforeAdd = 86400;

    // The voltage chart has one line per monitor, in device order; each activity chart one line.
    PlotFeed(const Devices &devices, const Clock &clock, PlotChart &voltageChart,
             const std::array<PlotChart *, Devices::Count> &activityCharts);

    // One voltage and one activity point per enabled monitor, at the clock's time. A line the
    // user has deleted from its chart is skipped.
    void PlotData();
    // Empties the activity chart of every enabled monitor and names its unit in the axis title.
    void Setcharts();

private:
    const Devices &m_devices;
    const Clock &m_clock;
    PlotChart &m_voltageChart;
    std::array<PlotChart *, Devices::Count> m_activityCharts;
};

} // namespace kyr
