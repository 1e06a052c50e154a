/*
 * Setters for legend visibility and title that act only on a real change; a new title also
 * repaints and is broadcast as seTitleChanged.
 */
#include "chart/series/custom_chart_series.h"

namespace kyr {

void TCustomChartSeries::SetShowInLegend(bool show)
{
    if (show == m_showInLegend)
        return;
    m_showInLegend = show;
    RequestRepaint();
}

void TCustomChartSeries::SetTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    RequestRepaint();
    Broadcast(seTitleChanged);
}

} // namespace kyr
