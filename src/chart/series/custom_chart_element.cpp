/*
 * An element owns one brush and one pen created with the element as their parent. It asks its
 * chart to repaint when it is switched on or off or moved to another chart.
 */
#include "chart/series/custom_chart_element.h"

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/series_chart.h"

namespace kyr {

TCustomChartElement::TCustomChartElement(QObject *parent)
    : QObject(parent)
    , m_brush(std::make_unique<TChartBrush>(this))
    , m_pen(std::make_unique<TChartPen>(this))
{
}

TCustomChartElement::~TCustomChartElement() = default;

void TCustomChartElement::SetActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    RequestRepaint();
}

void TCustomChartElement::SetBrush(const TChartBrush *brush)
{
    // A null brush is ignored. Otherwise the element keeps its own brush object and passes the
    // given one to CopyFrom.
    if (brush)
        m_brush->CopyFrom(*brush);
}

void TCustomChartElement::SetPen(const TChartPen *pen)
{
    if (pen)
        m_pen->CopyFrom(*pen);
}

void TCustomChartElement::SetParentChart(TSeriesChart *chart)
{
    // Moving to the same chart is a no-op. Otherwise the repaint goes to the new chart, or nowhere
    // when the element leaves all charts.
    if (chart == m_parentChart)
        return;
    m_parentChart = chart;
    RequestRepaint();
}

void TCustomChartElement::RequestRepaint()
{
    if (m_parentChart)
        m_parentChart->RequestRepaint();
}

} // namespace kyr
