/*
 * Turns the device readings into chart points after each poll and resets the activity charts on
 * request. PlotData adds one point per enabled monitor to that monitor's series on the voltage
 * chart and to series 0 of its own activity chart, each kept as a rolling window. Setcharts
 * empties those activity series and retitles their axes. The chart unit picks a scale factor and
 * an axis name; a unit outside the table falls back to the monitor's reported unit, unscaled.
 */
#include "app/plot_feed.h"

#include "app/fixed_names.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

namespace kyr {
namespace {

// One factor per chart unit, by index: with ChartUnit 0 an activity of 2.5 is plotted as 2500.
constexpr std::array<double, ChartUnitNames.size()> ChartUnitFactors{1000, 1, 0.001};

bool IsChartUnit(int chartUnit)
{
    return chartUnit >= 0 && chartUnit < int(ChartUnitNames.size());
}

// Adds (now, value) at the end of the rolling window of `series`.
void AddRollingPoint(TChartSeries &series, TDateTime now, double value)
{
    // Only one oldest point goes per add, so a full series stays at MaxPointsBeforeAdd + 1 points.
    if (series.PointCount() > PlotFeed::MaxPointsBeforeAdd)
        series.DeletePoint(0);
    series.AddPoint(now, value, QString(), clDefault);
}

} // namespace

double ActivityFactor(int chartUnit)
{
    return IsChartUnit(chartUnit) ? ChartUnitFactors[std::size_t(chartUnit)] : 1;
}

QString ActivityAxisCaption(const TDeviceRecord &device)
{
    // The unit name comes from the chart unit when it is in range, otherwise from the reported
    // Units text; an empty name gives the plain "Activity" caption.
    const QString unit = IsChartUnit(device.ChartUnit) ? ChartUnitNames[std::size_t(device.ChartUnit)].toString()
                                                       : device.Units.Text();
    return unit.isEmpty() ? QStringLiteral("Activity") : QStringLiteral("Activity (%1)").arg(unit);
}

PlotFeed::PlotFeed(const Devices &devices, const Clock &clock, TChart &voltageChart,
                   const std::array<TChart *, Devices::Count> &activityCharts)
    : devices_(devices), clock_(clock), voltageChart_(voltageChart), activityCharts_(activityCharts)
{
}

void PlotFeed::PlotData()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = devices_.Device(number);
        if (!device.IsEnabled())
            continue;
        // Now() is read for each point, so the voltage and activity points may carry different
        // times.
        AddRollingPoint(*voltageChart_.SeriesList().At(number - 1), clock_.Now(), device.Voltage);
        TChart &activityChart = *activityCharts_[std::size_t(number - 1)];
        AddRollingPoint(*activityChart.SeriesList().At(0), clock_.Now(),
                        device.Activity * ActivityFactor(device.ChartUnit));
        // Plotted as reported, the axis follows the unit the monitor reports now.
        if (!IsChartUnit(device.ChartUnit))
            activityChart.LeftAxis()->Title()->SetCaption(ActivityAxisCaption(device));
    }
}

void PlotFeed::Setcharts()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = devices_.Device(number);
        if (!device.IsEnabled())
            continue;
        TChart &activityChart = *activityCharts_[std::size_t(number - 1)];
        activityChart.SeriesList().At(0)->ClearPoints();
        activityChart.LeftAxis()->Title()->SetCaption(ActivityAxisCaption(device));
    }
}

} // namespace kyr
