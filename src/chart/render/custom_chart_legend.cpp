/*
 * Keeps a legend's settings and answers what it lists. The constructor and SetLegendStyle resolve
 * lsAuto into an effective style from the chart's series, and CountItems and LegendText read that
 * style to list either the chart's series or the values of one series. Setters go through Change.
 * The values series is held by a guarded pointer and is checked against the chart's series list
 * before use. CountItems can move FirstValue to the current page, so anything reading FirstValue
 * for a paged value legend sees the page only after CountItems has run.
 */
#include "chart/render/custom_chart_legend.h"

#include "chart/render/custom_chart.h"
#include "chart/render/legend_text.h"
#include "chart/series/chart_exception.h"

#include "chart/series/chart_series.h"

namespace kyr {

TCustomChartLegend::TCustomChartLegend(TCustomChart &chart)
    : TChartCustomShapePosition(&static_cast<TCustomChartPanel &>(chart), std::make_unique<TChartLegendGradient>())
    , m_chart(chart)
    , m_symbol(std::make_unique<TLegendSymbol>(this))
    , m_dividingLines(std::make_unique<TChartHiddenPen>(this))
{
    // Resolved at once, so from construction on EffectiveStyle holds either the chosen style or
    // lsSeries or lsValues, never lsAuto.
    UpdateEffectiveStyle();
}

TCustomChartLegend::~TCustomChartLegend() = default;

void TCustomChartLegend::SetLegendStyle(TLegendStyle value)
{
    Change(m_legendStyle, value);
    UpdateEffectiveStyle();
}

void TCustomChartLegend::SetSymbol(const TLegendSymbol *value)
{
    if (value)
        m_symbol->CopyFrom(*value);
}

void TCustomChartLegend::SetDividingLines(const TChartPen *value)
{
    if (value)
        m_dividingLines->CopyFrom(*value);
}

void TCustomChartLegend::SetFirstValue(int value)
{
    // A negative index throws before anything changes.
    if (value < 0)
        throw LegendException(QStringLiteral("First Legend Value must be > 0"));
    Change(m_firstValue, value);
}

TChartSeries *TCustomChartLegend::ValuesSeries() const
{
    return m_valuesSeries;
}

void TCustomChartLegend::SetValuesSeries(TChartSeries *series)
{
    if (m_valuesSeries == series)
        return;
    m_valuesSeries = series;
    RequestRepaint();
}

void TCustomChartLegend::UpdateEffectiveStyle()
{
    if (m_legendStyle != lsAuto)
        m_effectiveStyle = m_legendStyle;
    else
        m_effectiveStyle = m_checkBoxes || m_chart.SeriesList().ActiveCount() > 1 ? lsSeries : lsValues;
}

TChartSeries *TCustomChartLegend::ResolvedValuesSeries() const
{
    const TChartSeriesList &list = m_chart.SeriesList();
    if (m_valuesSeries && list.Contains(*m_valuesSeries))
        return m_valuesSeries;
    for (TChartSeries *series : list)
        if (series->Active())
            return series;
    return nullptr;
}

QList<TChartSeries *> TCustomChartLegend::LegendSeries() const
{
    QList<TChartSeries *> listed;
    for (TChartSeries *series : m_chart.SeriesList())
        if (series->ShowInLegend() && (series->Active() || m_checkBoxes))
            listed.append(series);
    return listed;
}

int TCustomChartLegend::CountItems()
{
    if (m_effectiveStyle != lsValues)
        return std::max(0, int(LegendSeries().size()) - m_firstValue);
    const int perPage = m_chart.MaxPointsPerPage();
    const bool paged = m_currentPage && perPage > 0;
    if (paged)
        m_firstValue = (m_chart.Page() - 1) * perPage;
    const TChartSeries *series = ResolvedValuesSeries();
    const int count = series && series->ShowInLegend() ? std::max(0, series->PointCount() - m_firstValue) : 0;
    // Example: 25 points from index 20 give 5 items; 40 points give 20, capped to 10 by the page.
    return paged ? std::min(count, perPage) : count;
}

QString TCustomChartLegend::LegendText(int index) const
{
    QString text;
    if (m_effectiveStyle == lsValues) {
        const TChartSeries *series = ResolvedValuesSeries();
        // An index out of range leaves the text empty, and the chart's handler below can still
        // fill it.
        if (series && index >= 0 && index < series->PointCount())
            text = OnOneLine(series->PointLegendText(index, m_textStyle));
    } else {
        const QList<TChartSeries *> listed = LegendSeries();
        const TChartSeries *series = index >= 0 && index < listed.size() ? listed[index] : nullptr;
        // Styles other than lsSeries and lsValues show the text of each series' last point.
        if (series && m_effectiveStyle == lsSeries)
            text = series->DisplayTitle();
        else if (series && series->PointCount() > 0)
            text = OnOneLine(series->PointLegendText(series->PointCount() - 1, m_textStyle));
    }
    if (m_chart.OnGetLegendText)
        m_chart.OnGetLegendText(m_chart, m_effectiveStyle, index, text);
    return text;
}

} // namespace kyr
