#include "app/monitor/plot_feed.h"

#include "app/monitor/fixed_names.h"

namespace kyr {
namespace {

// The index order must match ChartUnitNames. For example, a reported 0.002 with chart unit 0
// (mCi/m³) plots as 2.
constexpr std::array<double, ChartUnitNames.size()> ChartUnitFactors{1000, 1, 0.001};

bool IsChartUnit(int chartUnit)
{
    return chartUnit >= 0 && chartUnit < int(ChartUnitNames.size());
}

// Adds (now, value) at the end of the rolling window of the chart's line, when the chart still has it.
void AddRollingPoint(PlotChart &chart, int line, TDateTime now, double value)
{
    if (line >= chart.LineCount())
        return;
    // With exactly 86400 points the count is not above the limit, so the line grows to 86401. The
    // next add then drops the first point.
    if (chart.PointCount(line) > PlotFeed::MaxPointsBeforeAdd)
        chart.DeleteFirstPoint(line);
    chart.AddPoint(line, now, value);
}

} // namespace

double ActivityFactor(int chartUnit)
{
    return IsChartUnit(chartUnit) ? ChartUnitFactors[std::size_t(chartUnit)] : 1;
}

QString ActivityAxisCaption(const TDeviceRecord &device)
{
    const QString unit = IsChartUnit(device.ChartUnit) ? ChartUnitNames[std::size_t(device.ChartUnit)].toString()
                                                       : device.Units.Text();
    return unit.isEmpty() ? QStringLiteral("Activity") : QStringLiteral("Activity (%1)").arg(unit);
}

PlotFeed::PlotFeed(const Devices &devices, const Clock &clock, PlotChart &voltageChart,
                   const std::array<PlotChart *, Devices::Count> &activityCharts)
    : m_devices(devices)
    , m_clock(clock)
    , m_voltageChart(voltageChart)
    , m_activityCharts(activityCharts)
{
}

void PlotFeed::PlotData()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = m_devices.Device(number);
        if (!device.IsEnabled())
            continue;
        AddRollingPoint(m_voltageChart, number - 1, m_clock.Now(), device.Voltage);
        PlotChart &activityChart = *m_activityCharts[std::size_t(number - 1)];
        // A chart unit of -1 gives factor 1, so the figures are plotted as reported.
        AddRollingPoint(activityChart, 0, m_clock.Now(), device.Activity * ActivityFactor(device.ChartUnit));
        // Plotted as reported, the axis follows the unit the monitor reports now.
        if (!IsChartUnit(device.ChartUnit))
            activityChart.SetValueAxisTitle(ActivityAxisCaption(device));
    }
}

void PlotFeed::Setcharts()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = m_devices.Device(number);
        if (!device.IsEnabled())
            continue;
        PlotChart &activityChart = *m_activityCharts[std::size_t(number - 1)];
        if (activityChart.LineCount() > 0)
            activityChart.ClearLine(0);
        activityChart.SetValueAxisTitle(ActivityAxisCaption(device));
    }
}

} // namespace kyr
