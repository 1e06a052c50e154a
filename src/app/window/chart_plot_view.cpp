/*
 * Forwards each PlotChart call to the wrapped chart. A line number goes straight to
 * SeriesList().At, so it must be below LineCount, and points are added with an empty label and
 * clDefault.
 */
#include "app/window/chart_plot_view.h"

#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

namespace kyr {

int ChartPlotView::LineCount() const
{
    return m_chart.SeriesList().Count();
}

int ChartPlotView::PointCount(int line) const
{
    return m_chart.SeriesList().At(line)->PointCount();
}

void ChartPlotView::AddPoint(int line, double x, double y)
{
    m_chart.SeriesList().At(line)->AddPoint(x, y, QString(), clDefault);
}

void ChartPlotView::DeleteFirstPoint(int line)
{
    m_chart.SeriesList().At(line)->DeletePoint(0);
}

void ChartPlotView::ClearLine(int line)
{
    m_chart.SeriesList().At(line)->ClearPoints();
}

void ChartPlotView::SetValueAxisTitle(const QString &title)
{
    m_chart.LeftAxis()->Title()->SetCaption(title);
}

} // namespace kyr
