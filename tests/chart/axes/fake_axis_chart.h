#pragma once

#include "chart/axes/axis_chart.h"
#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "platform/format_settings.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kyr::test {

// A 2D chart holding axes and series, with a plot area the test chooses. It lays out and draws
// its axes in the chart's order, and can draw onto a white image.
class FakeAxisChart : public TAxisChart
{
public:
    FakeAxisChart() : axes(*this) {}
    ~FakeAxisChart()
    {
        while (list.Count() > 0)
            list.At(0)->SetParentChart(nullptr);
    }

    // A series of (x, y) points drawn against the bottom and left axes, owned by the chart.
    TChartSeries &AddSeries(const std::vector<std::pair<double, double>> &points = {})
    {
        owned.push_back(std::make_unique<TChartSeries>());
        TChartSeries &series = *owned.back();
        series.SetParentChart(this);
        for (const auto &[x, y] : points)
            series.AddPoint(x, y);
        return series;
    }

    // The axes' steps of one picture, as the chart panel runs them, without drawing.
    void Layout()
    {
        axes.ComputeRanges();
        plotArea = axes.ReserveSpace(plotArea);
        axes.UpdatePixelSpans();
        axes.ApplySeriesMargins();
    }

    // Runs `draw` with the canvas on a white image of the given size.
    QImage Paint(int width, int height, const std::function<void()> &draw)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.SetBuffered(false);
        canvas.BeginFrame(painter, nullptr, {0, 0, width, height}, false);
        draw();
        canvas.SetSurface(nullptr);
        painter.end();
        return image;
    }

    // Draws every shown axis (after a Layout).
    QImage DrawAxes(int width, int height)
    {
        return Paint(width, height, [this] { axes.DrawAxes(); });
    }

    // TSeriesChart ------------------------------------------------------------------------------
    const TChartSeriesList &SeriesList() const override { return list; }
    void AttachSeries(TChartSeries &series) override { list.Attach(*this, series); }
    void DetachSeries(TChartSeries &series) override { list.Detach(series); }
    void BroadcastSeriesEvent(TChartSeries &, TChartSeriesEventKind) override {}
    bool IsLoading() const override { return loading; }
    void RequestRepaint() override { ++repaints; }
    TSeriesAxis *BottomAxis() const override { return &axes.Bottom(); }
    TSeriesAxis *TopAxis() const override { return &axes.Top(); }
    TSeriesAxis *LeftAxis() const override { return &axes.Left(); }
    TSeriesAxis *RightAxis() const override { return &axes.Right(); }
    TChartCanvas3D &Canvas() const override { return canvas; }
    TRect PlotArea() const override { return plotArea; }
    bool View3D() const override { return false; }
    const TView3DOptions &View3DOptions() const override { return viewOptions; }
    TColor PanelColor() const override { return clWhite; }
    TColor BackWallColor() const override { return clWhite; }
    TColor LegendBackColor() const override { return clWhite; }
    QString SeriesValueLegendText(const TChartSeries &, int) const override { return {}; }
    const FormatSettings &Formats() const override { return formats; }

    // TAxisChart --------------------------------------------------------------------------------
    // The chart's rule: with an active series, an axis is shown when the first active series
    // that decides is drawn against it.
    bool AxisShown(const TChartAxis &axis) const override
    {
        if (!axis.Visible() || axis.IsDepthAxis())
            return false;
        if (list.ActiveCount() == 0)
            return true;
        for (const TChartSeries *series : list)
            if (series->Active() && series->IsOnAxis(axis))
                return true;
        return false;
    }
    int WallSizeOf(const TChartAxis &) const override { return 0; }
    int TotalDepth() const override { return totalDepth; }
    bool AxisBehind() const override { return true; }
    std::optional<TAxisValueRange> PagedAxisRange(const TChartAxis &axis) const override
    {
        return &axis == &axes.Bottom() ? pagedBottomRange : std::nullopt;
    }
    void AdjustPenForPrinting() override {}
    const TAxisOnGetLabel &OnGetAxisLabelEvent() const override { return onGetAxisLabel; }
    const TAxisOnGetNextLabel &OnGetNextAxisLabelEvent() const override { return onGetNextAxisLabel; }

    mutable TChartCanvas3D canvas;
    mutable TChartAxes axes;
    TChartSeriesList list;
    std::vector<std::unique_ptr<TChartSeries>> owned;
    TRect plotArea{100, 50, 500, 350};
    TView3DOptions viewOptions;
    FormatSettings formats = FormatSettings::Posix();
    bool loading = false;
    int totalDepth = 0;
    int repaints = 0;
    std::optional<TAxisValueRange> pagedBottomRange;
    TAxisOnGetLabel onGetAxisLabel;
    TAxisOnGetNextLabel onGetNextAxisLabel;
};

} // namespace kyr::test
