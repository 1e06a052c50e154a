#pragma once

#include "chart/render/chart_paging.h"
#include "chart/render/chart_tool.h"
#include "chart/render/custom_chart_panel_extended.h"

#include "chart/axes/axis_chart.h"
#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/axes/chart_depth_axis.h"
#include "chart/series/chart_series_list.h"
#include "platform/format_settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace kyr {

class TChartSeries;

// A chart panel with series and axes: it lays out and draws one picture in a fixed order, pages
// through the points of its series, and prints.
//
// The chart owns the series attached to it and deletes them when it goes away; a series deleted
// before leaves the chart on its own.
class TCustomAxisPanel : public TCustomChartPanelExtended, public TAxisChart
{
    Q_OBJECT

public:
    using TChartNotifyEvent = std::function<void(TCustomAxisPanel &sender)>;

    explicit TCustomAxisPanel(QWidget *parent = nullptr);
    ~TCustomAxisPanel() override;

    // Published properties ------------------------------------------------------------------

    bool AxisVisible() const { return m_axisVisible; }
    void SetAxisVisible(bool visible);
    // Axes are drawn before the series (else after them).
    bool AxisBehind() const override { return m_axisBehind; }
    void SetAxisBehind(bool behind);
    // Series are clipped to the plot area.
    bool ClipPoints() const { return m_clipPoints; }
    void SetClipPoints(bool clip);
    // Points per page; 0 shows every point. Throws ChartException below 0.
    int MaxPointsPerPage() const { return m_maxPointsPerPage; }
    void SetMaxPointsPerPage(int points);
    // The page shown, 1-based; set values are limited to 1..PageCount.
    int Page() const { return m_page; }
    void SetPage(int page);
    // A short last page is stretched over the whole axis (else it keeps the scale of a full page).
    bool ScaleLastPage() const { return m_scaleLastPage; }
    void SetScaleLastPage(bool scale);

    // Axes ----------------------------------------------------------------------------------

    // Bottom, top, left, right and depth axis, in this order, then the custom axes.
    TChartAxes &Axes() const { return m_axes; }
    TChartAxis *BottomAxis() const override { return &m_axes.Bottom(); }
    TChartAxis *TopAxis() const override { return &m_axes.Top(); }
    TChartAxis *LeftAxis() const override { return &m_axes.Left(); }
    TChartAxis *RightAxis() const override { return &m_axes.Right(); }
    TChartDepthAxis *DepthAxis() const { return &m_axes.Depth(); }
    // Setting an axis copies the values of `axis` into the chart's own.
    void SetBottomAxis(const TChartAxis *axis) { CopyAxis(m_axes.Bottom(), axis); }
    void SetTopAxis(const TChartAxis *axis) { CopyAxis(m_axes.Top(), axis); }
    void SetLeftAxis(const TChartAxis *axis) { CopyAxis(m_axes.Left(), axis); }
    void SetRightAxis(const TChartAxis *axis) { CopyAxis(m_axes.Right(), axis); }
    void SetDepthAxis(const TChartDepthAxis *axis) { CopyAxis(m_axes.Depth(), axis); }
    // The axis is drawn and takes room in the picture.
    bool AxisShown(const TChartAxis &axis) const override;
    // No walls take room beside the axes of a bare panel.
    int WallSizeOf(const TChartAxis & /*axis*/) const override { return 0; }
    int TotalDepth() const override { return DepthSizes().TotalDepth; }

    // Paging --------------------------------------------------------------------------------

    int PageCount() const;
    // The range of the current page on an axis that carries the X values of its first series
    // (the first active one drawn against it, else the first one); none when the chart is not
    // paged or the axis carries no X values.
    std::optional<TAxisValueRange> PagedAxisRange(const TChartAxis &axis) const override;

    // Printing ------------------------------------------------------------------------------

    // Prints pages `firstPage` (0: the first) to `lastPage` (0: the last), one sheet each, on
    // `printer` (the default printer when none is given). The shown page is restored afterwards;
    // a failure aborts the job and passes on.
    void PrintPages(int firstPage = 0, int lastPage = 0);
    void PrintPages(QPrinter &printer, int firstPage = 0, int lastPage = 0);

    // Tools ---------------------------------------------------------------------------------

    void AddTool(std::unique_ptr<TChartTool> tool);
    const std::vector<std::unique_ptr<TChartTool>> &Tools() const { return m_tools; }

    // Series --------------------------------------------------------------------------------

    const TChartSeriesList &SeriesList() const override { return m_seriesList; }
    void AttachSeries(TChartSeries &series) override;
    void DetachSeries(TChartSeries &series) override;
    // Exchanges two entries of the series list (drawing and legend order).
    void SwapSeriesOrder(int a, int b);
    void BroadcastSeriesEvent(TChartSeries &series, TChartSeriesEventKind kind) override;
    // The number of depth slots the series took in the last 3D picture.
    int DepthSlotCount() const { return m_depthSlotCount; }

    // The chart is being read from a stream.
    bool IsLoading() const override { return m_loading; }
    void SetLoading(bool loading) { m_loading = loading; }
    const FormatSettings &Formats() const override { return m_formats; }
    void SetFormats(const FormatSettings &formats);

    void AdjustPenForPrinting() override { TCustomChartPanel::AdjustPenForPrinting(); }
    // The canvas the series and axes draw through. Between pictures it is bound to the kept
    // picture: what they draw then (a fast line adding its point at once) is shown by copying
    // that picture to the window, so handing the canvas out then asks for such a repaint.
    TChartCanvas3D &Canvas() const override;
    TRect PlotArea() const override { return TCustomChartPanel::PlotArea(); }
    bool View3D() const override { return TCustomChartPanel::View3D(); }
    TColor PanelColor() const override { return Color(); }
    void RequestRepaint() override { TCustomChartPanel::RequestRepaint(); }

    // Events --------------------------------------------------------------------------------

    TChartNotifyEvent OnBeforeDrawChart;
    TChartNotifyEvent OnBeforeDrawAxes;
    TChartNotifyEvent OnBeforeDrawSeries;
    TChartNotifyEvent OnAfterDraw;
    TChartNotifyEvent OnPageChange;
    // Label texts and custom label values of the axes.
    TAxisOnGetLabel OnGetAxisLabel;
    TAxisOnGetNextLabel OnGetNextAxisLabel;
    const TAxisOnGetLabel &OnGetAxisLabelEvent() const override { return OnGetAxisLabel; }
    const TAxisOnGetNextLabel &OnGetNextAxisLabelEvent() const override { return OnGetNextAxisLabel; }

protected:
    void DrawFrameContents(const TRect &panelRect) override;

    // Where titles, legend, walls and the zoom rectangle take part in a picture; a panel without
    // them draws nothing there.
    // Before the series, titles and legend take their room from the plot area; after them the
    // custom-positioned ones are drawn.
    virtual void PlaceTitlesAndLegend(bool /*beforeSeries*/) {}
    // The 3D sizes and the room the walls take, after titles and legend.
    virtual void FitWallsToPlot() = 0;
    virtual void PaintWalls() {}
    // A zoom rectangle being dragged is drawn into the new picture too.
    virtual void RedrawDraggedZoom() {}

private:
    static void CopyAxis(TChartAxis &target, const TChartAxis *source)
    {
        if (source)
            target.CopyFrom(*source);
    }
    void NotifyTools(TChartToolEvent event);
    void NotifyPageChanged();
    void AssignDepthOrder();
    void LayoutAxes();
    void PlaceSeriesDepthBands();
    void DrawAxes();
    void DrawSeries(TChartSeries &series);
    // The first active series drawn against the axis, else the first series drawn against it.
    TChartSeries *FirstSeriesOnAxis(const TChartAxis &axis) const;
    // The largest point count of the active series drawn against the axis.
    int LargestCountOnAxis(const TChartAxis &axis) const;

    bool m_axisVisible = true;
    bool m_axisBehind = true;
    bool m_clipPoints = true;
    int m_maxPointsPerPage = 0;
    int m_page = 1;
    bool m_scaleLastPage = true;
    bool m_loading = false;
    int m_depthSlotCount = 1;
    FormatSettings m_formats;
    mutable TChartAxes m_axes{*this};
    std::vector<std::unique_ptr<TChartTool>> m_tools;
    TChartSeriesList m_seriesList;
};

} // namespace kyr
