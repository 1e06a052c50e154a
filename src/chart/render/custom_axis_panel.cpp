/*
 * Implements the axis panel: its property setters, paging over the attached series, series and
 * tool bookkeeping with listener broadcasts, and the fixed order in which one picture is drawn.
 * m_page and m_maxPointsPerPage are shared by SetPage, PageCount and PagedAxisRange, and the axes
 * ask PagedAxisRange for the current page's values while they compute their ranges.
 * DrawFrameContents lays out titles, depth slots, walls, axes and depth bands before anything is
 * painted, so each step works on the plot area the previous one left. The series then draw between
 * the axes, before or after them depending on AxisBehind.
 */
#include "chart/render/custom_axis_panel.h"

#include "chart/render/canvas_clip_scope.h"
#include "chart/render/chart_listener.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_marks.h"

#include <algorithm>

namespace kyr {

TCustomAxisPanel::TCustomAxisPanel(QWidget *parent)
    : TCustomChartPanelExtended(parent)
    , m_formats(FormatSettings::FromSystemLocale())
{
}

TCustomAxisPanel::~TCustomAxisPanel()
{
    // Switched off first so that any canvas handed out during teardown asks for no repaint.
    SetAutoInvalidate(false);
    DropListeners();
    // Each series leaves the list as it goes.
    const QList<TChartSeries *> series(m_seriesList.begin(), m_seriesList.end());
    // Deleting through the copy keeps the loop valid while m_seriesList shrinks.
    qDeleteAll(series);
}

void TCustomAxisPanel::SetAxisVisible(bool visible)
{
    Change(m_axisVisible, visible);
}

void TCustomAxisPanel::SetAxisBehind(bool behind)
{
    Change(m_axisBehind, behind);
}

void TCustomAxisPanel::SetClipPoints(bool clip)
{
    Change(m_clipPoints, clip);
}

void TCustomAxisPanel::SetScaleLastPage(bool scale)
{
    Change(m_scaleLastPage, scale);
}

void TCustomAxisPanel::SetFormats(const FormatSettings &formats)
{
    Change(m_formats, formats);
}

void TCustomAxisPanel::NotifyPageChanged()
{
    NotifyListeners([this](TChartListener &listener) { listener.ChartPageChanged(*this); });
}

void TCustomAxisPanel::SetMaxPointsPerPage(int points)
{
    // The exception is thrown before anything changes, so a negative value leaves paging
    // untouched.
    if (points < 0)
        throw ChartException(QStringLiteral("MaxPointsPerPage must be >= 0"));
    Change(m_maxPointsPerPage, points);
    // The shown page is only lowered, to the new PageCount, and never raised. OnPageChange is not
    // fired here.
    m_page = std::min(m_page, PageCount());
    NotifyPageChanged();
}

void TCustomAxisPanel::SetPage(int page)
{
    // Clamped to 1..PageCount. For example, with 4 pages, 0 becomes 1 and 9 becomes 4.
    const int limited = std::max(1, std::min(page, PageCount()));
    // An unchanged page sends no notification and does not fire OnPageChange.
    if (!Change(m_page, limited))
        return;
    NotifyPageChanged();
    if (OnPageChange)
        OnPageChange(*this);
}

TChartCanvas3D &TCustomAxisPanel::Canvas() const
{
    // The base panel's canvas is always returned; only the repaint request depends on the state.
    TChartCanvas3D &canvas = TCustomChartPanel::Canvas();
    // Repaint requests are off while a picture is drawn; outside one, a bound surface is the
    // kept picture. The repaint leaves the picture as it is and only copies it.
    if (AutoInvalidate() && !PrintInProgress() && canvas.HasSurface())
        const_cast<TCustomAxisPanel *>(this)->update();
    return canvas;
}

// ---------------------------------------------------------------- axes and paging

bool TCustomAxisPanel::AxisShown(const TChartAxis &axis) const
{
    // Hidden when the panel or the axis itself hides axes. A depth axis then depends only on the
    // 3D view, whatever the series.
    if (!m_axisVisible || !axis.Visible())
        return false;
    if (axis.IsDepthAxis())
        return View3D();
    // With no active series, every visible standard axis is shown.
    if (m_seriesList.ActiveCount() == 0)
        return true;
    // Series are checked in list order. The first active series that needs no axes hides the axis
    // even if a later one is drawn against it; otherwise the first active series on the axis shows
    // it.
    for (const TChartSeries *series : m_seriesList) {
        if (!series->Active())
            continue;
        if (!series->NeedsAxes())
            return false;
        if (series->IsOnAxis(axis))
            return true;
    }
    // Active series exist, but none of them is drawn against this axis.
    return false;
}

int TCustomAxisPanel::LargestCountOnAxis(const TChartAxis &axis) const
{
    int largest = 0;
    // Inactive series do not count; with none on the axis the result is 0.
    for (const TChartSeries *series : m_seriesList)
        if (series->Active() && series->IsOnAxis(axis))
            largest = std::max(largest, series->PointCount());
    return largest;
}

int TCustomAxisPanel::PageCount() const
{
    // Paging off (0), or no series at all, gives a single page.
    if (m_maxPointsPerPage < 1 || m_seriesList.Count() == 0)
        return 1;
    // The axes along which the first series' points are positioned.
    const bool horizontal = m_seriesList.At(0)->YIsMain();
    // A YIsMain first series is paged along the bottom and top axes, any other along the left and
    // right axes. The larger page count of the two opposite axes wins.
    const TChartAxis &one = horizontal ? *BottomAxis() : *LeftAxis();
    const TChartAxis &other = horizontal ? *TopAxis() : *RightAxis();
    return std::max(PagesFor(LargestCountOnAxis(one), m_maxPointsPerPage),
                    PagesFor(LargestCountOnAxis(other), m_maxPointsPerPage));
}

TChartSeries *TCustomAxisPanel::FirstSeriesOnAxis(const TChartAxis &axis) const
{
    // An inactive series is only remembered as a fallback while the search goes on. For example, a
    // list of [inactive A, active B], both on the axis, returns B.
    TChartSeries *firstInactive = nullptr;
    for (TChartSeries *series : m_seriesList) {
        if (!series->IsOnAxis(axis))
            continue;
        if (series->Active())
            return series;
        if (!firstInactive)
            firstInactive = series;
    }
    return firstInactive;
}

std::optional<TAxisValueRange> TCustomAxisPanel::PagedAxisRange(const TChartAxis &axis) const
{
    // Not paged: no range is given for any axis.
    if (m_maxPointsPerPage < 1)
        return std::nullopt;
    const TChartSeries *series = FirstSeriesOnAxis(axis);
    // Only the axis carrying the series' X values is paged: a horizontal one for a YIsMain series,
    // a vertical one otherwise.
    if (!series || series->YIsMain() != axis.Horizontal())
        return std::nullopt;
    const int count = series->PointCount();
    // A series without points gives a default-constructed range rather than none.
    if (count == 0)
        return TAxisValueRange{};
    const TPageSpan span = PageSpanOf(m_page, count, m_maxPointsPerPage);
    // The range is bounded by the values at the first and last index of the page's span, read as X
    // on a horizontal axis and as Y on a vertical one.
    const auto value = [&](int index) { return axis.Horizontal() ? series->XValue(index) : series->YValue(index); };
    const TPageRange page = PageRangeOf(span, value(span.First), value(span.Last), m_maxPointsPerPage, m_scaleLastPage);
    return TAxisValueRange{page.Minimum, page.Maximum};
}

// ---------------------------------------------------------------- series

void TCustomAxisPanel::AttachSeries(TChartSeries &series)
{
    // When Attach reports no change, no event is broadcast and no repaint is requested.
    if (!m_seriesList.Attach(*this, series))
        return;
    BroadcastSeriesEvent(series, seAdded);
    RequestRepaint();
}

void TCustomAxisPanel::DetachSeries(TChartSeries &series)
{
    // As with attaching, a detach that changes nothing stays silent.
    if (!m_seriesList.Detach(series))
        return;
    BroadcastSeriesEvent(series, seRemoved);
    RequestRepaint();
}

void TCustomAxisPanel::SwapSeriesOrder(int a, int b)
{
    m_seriesList.Swap(a, b);
    // After the swap, the event names the series now at index a, which is the one that was at b.
    BroadcastSeriesEvent(*m_seriesList.At(a), seOrderSwapped);
    RequestRepaint();
}

void TCustomAxisPanel::BroadcastSeriesEvent(TChartSeries &series, TChartSeriesEventKind kind)
{
    NotifyListeners([&](TChartListener &listener) { listener.ChartSeriesEvent(*this, series, kind); });
}

// ---------------------------------------------------------------- tools

void TCustomAxisPanel::AddTool(std::unique_ptr<TChartTool> tool)
{
    // The panel owns the tool, and tools hear events in the order they were added.
    m_tools.push_back(std::move(tool));
    RequestRepaint();
}

void TCustomAxisPanel::NotifyTools(TChartToolEvent event)
{
    // Inactive tools are skipped for every drawing event.
    for (const std::unique_ptr<TChartTool> &tool : m_tools)
        if (tool->Active())
            tool->ChartEvent(event);
}

// ---------------------------------------------------------------- one picture

void TCustomAxisPanel::DrawFrameContents(const TRect &panelRect)
{
    // Repaint requests are off for the whole picture, so drawing through Canvas() asks for no
    // repaint here.
    NoRepaintScope noRepaint(*this);
    PaintBackground(panelRect);
    NotifyTools(TChartToolEvent::BeforeDraw);
    if (OnBeforeDrawChart)
        OnBeforeDrawChart(*this);
    // Titles and legend take their room first, so the walls and axes are laid out in what remains
    // of the plot area.
    PlaceTitlesAndLegend(true);
    // Depth slots are assigned before FitWallsToPlot, which sizes the depth by DepthSlotCount. In
    // 2D the last assignment is kept.
    if (View3D())
        AssignDepthOrder();
    FitWallsToPlot();
    LayoutAxes();
    PlaceSeriesDepthBands();
    m_axes.ApplySeriesMargins();
    // The projection centre uses the total depth and the plot area as they stand after every
    // layout step.
    Canvas().SetProjectionCentre(DepthSizes().TotalDepth, PlotArea());
    PaintWalls();
    // AxisBehind decides whether the axes go under the series (here) or over them (after the
    // loop).
    if (m_axisBehind)
        DrawAxes();
    NotifyTools(TChartToolEvent::BeforeDrawSeries);
    if (OnBeforeDrawSeries)
        OnBeforeDrawSeries(*this);
    // By index: an event handler may take series out of the list meanwhile.
    for (int i = 0; i < m_seriesList.Count(); ++i)
        if (m_seriesList.At(i)->Active())
            DrawSeries(*m_seriesList.At(i));
    if (!m_axisBehind)
        DrawAxes();
    PlaceTitlesAndLegend(false);
    // The dragged zoom rectangle goes in after the titles and legend, on top of everything else
    // drawn.
    RedrawDraggedZoom();
    NotifyTools(TChartToolEvent::AfterDraw);
    // Canvas defaults are restored before OnAfterDraw runs.
    Canvas().RestoreDefaults();
    if (OnAfterDraw)
        OnAfterDraw(*this);
}

void TCustomAxisPanel::AssignDepthOrder()
{
    // A series with ZPlacement >= 0 keeps that slot; any other takes the slot after the largest
    // used so far. For example, ZPlacements -1, 3, -1 give orders 0, 3, 4 and 5 slots.
    int next = 0;
    for (TChartSeries *series : m_seriesList) {
        if (!series->Active())
            continue;
        series->SetDepthOrder(series->ZPlacement() >= 0 ? series->ZPlacement() : next);
        next = std::max(next, series->DepthOrder() + 1);
    }
    // At least one slot, even when no series is active. Inactive series keep their previous order.
    m_depthSlotCount = std::max(1, next);
}

void TCustomAxisPanel::LayoutAxes()
{
    // Ranges are computed before the axes reserve their room, and the pixel spans after the plot
    // area has shrunk to what is left.
    m_axes.ComputeRanges();
    SetPlotArea(m_axes.ReserveSpace(PlotArea()));
    m_axes.UpdatePixelSpans();
}

void TCustomAxisPanel::PlaceSeriesDepthBands()
{
    // Inactive series are given bands too.
    const int slotDepth = DepthSizes().SeriesDepth;
    for (TChartSeries *series : m_seriesList) {
        if (!View3D()) {
            // In 2D every band starts at 0 and spans the series' own Depth; a negative Depth gives
            // an empty band.
            series->SetDepthBand(0, std::max(0, series->Depth()));
            continue;
        }
        // In 3D a band starts at its slot, and a negative Depth fills the whole slot. For example,
        // slot depth 20, order 2 and Depth -1 give 40..60.
        const int start = series->DepthOrder() * slotDepth;
        series->SetDepthBand(start, start + (series->Depth() >= 0 ? series->Depth() : slotDepth));
    }
}

void TCustomAxisPanel::DrawAxes()
{
    // OnBeforeDrawAxes fires only when the axes are visible.
    if (!m_axisVisible)
        return;
    if (OnBeforeDrawAxes)
        OnBeforeDrawAxes(*this);
    m_axes.DrawAxes();
}

void TCustomAxisPanel::DrawSeries(TChartSeries &series)
{
    series.FindVisibleRange();
    // A series with no visible point draws nothing and fires neither value event.
    if (series.VisibleFirst() < 0)
        return;
    series.FireBeforeDrawValues();
    // Inside the frame lines of the back wall.
    const TRect plot = PlotArea();
    // Only left and top move in by one pixel. For example, a plot of 10,10,200,150 gives
    // 11,11,200,150.
    const TRect inside{plot.Left + 1, plot.Top + 1, plot.Right, plot.Bottom};
    const bool clipAllowed = ClipAllowed();
    {
        // Points are clipped only for a series that needs axes, with ClipPoints on and clipping
        // allowed. The block limits the scope to the point drawing.
        TCanvasClipScope clip(Canvas(), inside, series.NeedsAxes() && m_clipPoints && clipAllowed);
        series.DrawVisiblePoints();
    }
    // Marks make their own clip decision from their Clip setting, and are skipped for a series
    // without points.
    if (series.PointCount() > 0 && series.Marks()->Visible()) {
        TCanvasClipScope clip(Canvas(), inside, series.Marks()->Clip() && clipAllowed);
        series.DrawPointMarks();
    }
    series.FireAfterDrawValues();
}

} // namespace kyr
