#pragma once

#include <QList>

namespace kyr {

class TChartSeries;
class TSeriesChart;

// A chart's series in drawing and legend order. The chart changes it through Attach,
// Detach and Swap, and tells its listeners and repaints itself afterwards.
class TChartSeriesList
{
public:
    int Count() const { return static_cast<int>(m_series.size()); }
    TChartSeries *At(int index) const { return m_series.at(index); }
    int IndexOf(const TChartSeries &series) const;
    bool Contains(const TChartSeries &series) const { return IndexOf(series) >= 0; }
    auto begin() const { return m_series.begin(); }
    auto end() const { return m_series.end(); }

    // Runs the series' joining step for the chart, then appends it. False when it is
    // listed already.
    bool Attach(TSeriesChart &chart, TChartSeries &series);
    // The series leaves its chart and the list. False when it is not listed.
    bool Detach(TChartSeries &series);
    void Swap(int a, int b);

    int ActiveCount() const;
    // The largest point count among the active series (0 when none).
    int LargestPointCount() const;

private:
    QList<TChartSeries *> m_series;
};

} // namespace kyr
