#pragma once

#include "app/monitor/plot_chart.h"

namespace kyr {

class TChart;

// The plot feed's view of one of the window's charts: line n is the chart's series n, the value
// axis is the left axis.
class ChartPlotView final : public PlotChart
{
public:
    explicit ChartPlotView(TChart &chart) : m_chart(chart) {}

    int LineCount() const override;
    int PointCount(int line) const override;
    void AddPoint(int line, double x, double y) override;
    void DeleteFirstPoint(int line) override;
    void ClearLine(int line) override;
    void SetValueAxisTitle(const QString &title) override;

private:
    TChart &m_chart;
};

} // namespace kyr
