/*
 * Keeps a chart's series as pointers in drawing and legend order. Attach runs the series'
 * JoinChart before appending it, and Detach runs LeaveChart before removing it. Both refuse
 * duplicates or absent series by returning false. The counting helpers consider only active
 * series.
 */
#include "chart/series/chart_series_list.h"

#include "chart/series/chart_series.h"

#include <algorithm>

namespace kyr {

int TChartSeriesList::IndexOf(const TChartSeries &series) const
{
    return static_cast<int>(m_series.indexOf(&series));
}

bool TChartSeriesList::Attach(TSeriesChart &chart, TChartSeries &series)
{
    if (Contains(series))
        return false;
    series.JoinChart(chart);
    m_series.append(&series);
    return true;
}

bool TChartSeriesList::Detach(TChartSeries &series)
{
    const int index = IndexOf(series);
    if (index < 0)
        return false;
    // LeaveChart runs while the series is still listed.
    series.LeaveChart();
    m_series.removeAt(index);
    return true;
}

void TChartSeriesList::Swap(int a, int b)
{
    m_series.swapItemsAt(a, b);
}

int TChartSeriesList::ActiveCount() const
{
    return static_cast<int>(
        std::count_if(m_series.begin(), m_series.end(), [](const TChartSeries *series) { return series->Active(); }));
}

int TChartSeriesList::LargestPointCount() const
{
    int largest = 0;
    for (const TChartSeries *series : m_series) {
        // Inactive series are ignored even when they hold more points.
        if (series->Active())
            largest = std::max(largest, series->PointCount());
    }
    return largest;
}

} // namespace kyr
