/*
 * Holds a series' settings (colour, depth, axes, formats, data sources, X and Y value lists,
 * marks) and keeps them tied to the chart that owns the series. Most setters return early on an
 * unchanged value, then store it and request a repaint; colour and activity changes are also
 * broadcast to the chart. SetParentChart hands attaching and detaching to the chart, while
 * JoinChart and LeaveChart store the chart and resolve the axes again. ResolveAxes turns the axis
 * choice into axis pointers, which IsOnAxis compares against.
 */
#include "chart/series/chart_series.h"

#include "chart/canvas/chart_font.h"
#include "chart/canvas/property_copy.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/point_tracker.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/series_palette.h"
#include "chart/series/value_list.h"

namespace kyr {

TChartSeries::TChartSeries(QObject *parent) : TCustomChartSeries(parent), m_marks(std::make_unique<TSeriesMarks>(this))
{
    m_xValues = new TChartValueList(this, QStringLiteral("X"));
    m_yValues = new TChartValueList(this, QStringLiteral("Y"));
    // X values are kept in ascending order by default; no order is set for Y here.
    m_xValues->SetOrder(loAscending);
}

TChartSeries::~TChartSeries()
{
    // The series leaves its chart first, then drops its data-source links and removes itself from
    // every dependent's sources, so none of them still lists this series once it is gone.
    SetParentChart(nullptr);
    DropDataSourceLinks();
    for (TChartSeries *dependent : std::as_const(m_dependentSeries))
        dependent->m_dataSources.removeAll(this);
    m_dependentSeries.clear();
    ResetPoints();
    // Trackers are told last, after the points are reset.
    MoveTrackers([](TPointTracker &tracker) { tracker.SeriesDestroyed(); });
}

void TChartSeries::SetSeriesColor(TColor color)
{
    if (color == m_seriesColor)
        return;
    m_seriesColor = color;
    RequestRepaint();
    Broadcast(seColorChanged);
}

void TChartSeries::SetDepth(int depth)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    RequestRepaint();
}

void TChartSeries::SetHorizAxis(THorizAxis axis)
{
    if (axis == m_horizAxis)
        return;
    m_horizAxis = axis;
    // Outside loading, choosing any axis but the custom one forgets the custom axis; while the
    // chart loads it is kept.
    if (axis != aCustomHorizAxis && !(ParentChart() && ParentChart()->IsLoading()))
        m_customHorizAxis = nullptr;
    ResolveAxes();
    RequestRepaint();
}

void TChartSeries::SetVertAxis(TVertAxis axis)
{
    if (axis == m_vertAxis)
        return;
    m_vertAxis = axis;
    if (axis != aCustomVertAxis && !(ParentChart() && ParentChart()->IsLoading()))
        m_customVertAxis = nullptr;
    ResolveAxes();
    RequestRepaint();
}

void TChartSeries::SetCustomHorizAxis(TSeriesAxis *axis)
{
    // A null axis clears the custom axis but keeps the current choice; if that is still the custom
    // kind, ResolveAxes falls back to the bottom axis.
    m_customHorizAxis = axis;
    if (axis)
        m_horizAxis = aCustomHorizAxis;
    ResolveAxes();
    RequestRepaint();
}

void TChartSeries::SetCustomVertAxis(TSeriesAxis *axis)
{
    m_customVertAxis = axis;
    if (axis)
        m_vertAxis = aCustomVertAxis;
    ResolveAxes();
    RequestRepaint();
}

void TChartSeries::SetMarks(const TSeriesMarks *marks)
{
    // Null marks are ignored; the settings are copied into this series' own marks, not shared.
    if (marks)
        m_marks->CopyFrom(*marks);
}

void TChartSeries::SetPercentFormat(const QString &format)
{
    if (format == m_percentFormat)
        return;
    m_percentFormat = format;
    RequestRepaint();
}

void TChartSeries::SetValueFormat(const QString &format)
{
    if (format == m_valueFormat)
        return;
    m_valueFormat = format;
    RequestRepaint();
}

void TChartSeries::SetXLabelsSource(const QString &source)
{
    if (source == m_xLabelsSource)
        return;
    m_xLabelsSource = source;
    // A new source reloads the data from the data source.
    RefreshFromDataSource();
}

void TChartSeries::SetColorSource(const QString &source)
{
    if (source == m_colorSource)
        return;
    m_colorSource = source;
    RefreshFromDataSource();
}

void TChartSeries::SetXValues(const TChartValueList *list)
{
    if (list)
        m_xValues->CopySettings(*list);
}

void TChartSeries::SetYValues(const TChartValueList *list)
{
    if (list)
        m_yValues->CopySettings(*list);
}

void TChartSeries::SetColorEachPoint(bool colorEachPoint)
{
    if (colorEachPoint == m_colorEachPoint)
        return;
    m_colorEachPoint = colorEachPoint;
    // Turning off per-point colours frees the colour list unless any entry is clNone; those
    // entries would be lost with it.
    if (!colorEachPoint && m_pointColors) {
        const bool holdsNullPoint
            = std::find(m_pointColors->begin(), m_pointColors->end(), clNone) != m_pointColors->end();
        if (!holdsNullPoint)
            m_pointColors.reset();
    }
    RequestRepaint();
}

void TChartSeries::SetActive(bool active)
{
    // Comparing before the base call means the broadcast happens only on a real change.
    if (active == Active())
        return;
    TCustomChartSeries::SetActive(active);
    Broadcast(seActiveChanged);
}

void TChartSeries::SetParentChart(TSeriesChart *chart)
{
    TSeriesChart *old = ParentChart();
    if (chart == old)
        return;
    // The old chart detaches the series and the stored chart is cleared before the new chart
    // attaches it.
    if (old) {
        old->DetachSeries(*this);
        StoreParentChart(nullptr);
    }
    if (chart)
        chart->AttachSeries(*this);
}

void TChartSeries::JoinChart(TSeriesChart &chart)
{
    StoreParentChart(&chart);
    // A series with the default colour takes the chart's next free colour when it joins.
    if (m_seriesColor == clDefault)
        SetSeriesColor(NextFreeSeriesColor(chart, true));
    ResolveAxes();
    RefreshFromDataSource();
}

void TChartSeries::LeaveChart()
{
    DropDataSourceLinks();
    StoreParentChart(nullptr);
    ResolveAxes();
}

void TChartSeries::ResolveAxes()
{
    TSeriesChart *chart = ParentChart();
    if (!chart) {
        m_resolvedHorizAxis = m_resolvedVertAxis = nullptr;
        return;
    }
    // Each direction starts from the bottom or left axis; a custom choice without a custom axis,
    // or the both-axes choice, stays there.
    m_resolvedHorizAxis = chart->BottomAxis();
    if (m_horizAxis == aTopAxis)
        m_resolvedHorizAxis = chart->TopAxis();
    else if (m_horizAxis == aCustomHorizAxis && m_customHorizAxis)
        m_resolvedHorizAxis = m_customHorizAxis;

    m_resolvedVertAxis = chart->LeftAxis();
    if (m_vertAxis == aRightAxis)
        m_resolvedVertAxis = chart->RightAxis();
    else if (m_vertAxis == aCustomVertAxis && m_customVertAxis)
        m_resolvedVertAxis = m_customVertAxis;
}

bool TChartSeries::IsOnAxis(const TSeriesAxis &axis) const
{
    // A series that needs no axes is on none of them.
    if (!NeedsAxes())
        return false;
    // The both-axes choice places the series on every axis of that direction, whatever was
    // resolved.
    if (axis.Horizontal())
        return m_horizAxis == aBothHorizAxis || &axis == m_resolvedHorizAxis;
    return m_vertAxis == aBothVertAxis || &axis == m_resolvedVertAxis;
}

void TChartSeries::Broadcast(TChartSeriesEventKind kind)
{
    if (ParentChart())
        ParentChart()->BroadcastSeriesEvent(*this, kind);
}

void TChartSeries::CopyFrom(const TChartSeries &source)
{
    CopyPublishedProperties(source, *this);
}

QStringList TChartSeries::SubGalleryStyles() const
{
    // The base series offers one gallery style and prepares nothing for it.
    return {QStringLiteral("Normal")};
}

void TChartSeries::PrepareForGallery(int)
{
}

void TChartSeries::PrepareGallerySample(bool firstSeries, bool enabled)
{
    m_marks->SetVisible(false);
    m_marks->Font()->SetSize(7);
    m_marks->SetArrowLength(4);
    m_marks->SetDrawEvery(2);
    // Disabled samples are silver, the first enabled one red and any other blue.
    SetSeriesColor(!enabled ? clSilver : firstSeries ? clRed : clBlue);
}

} // namespace kyr
