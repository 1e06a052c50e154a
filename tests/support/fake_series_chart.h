#pragma once

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/linear_pixel_axis.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "platform/format_settings.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kyr::test {

// A straight mapping of [Minimum, Maximum] onto [PixelStart, PixelEnd], rounded as the chart's
// straight axes round (TLinearPixelScale); vertical axes put the maximum at PixelStart (the top).
class FakeLinearAxis : public TSeriesAxis
{
public:
    FakeLinearAxis(bool horizontal, double minimum, double maximum, int pixelStart, int pixelEnd)
        : horizontal(horizontal)
        , minimum(minimum)
        , maximum(maximum)
        , pixelStart(pixelStart)
        , pixelEnd(pixelEnd)
    {
    }

    bool Horizontal() const override { return horizontal; }
    bool Inverted() const override { return inverted; }
    int ValueToPixel(double value) const override { return Scale().Pixel(value); }
    TLinearPixelScale Scale() const
    {
        // Horizontal axes count from pixelStart and vertical ones from pixelEnd, and inverting
        // swaps them, so an uninverted vertical axis has its maximum at pixelStart.
        const bool fromStart = horizontal != inverted;
        // With the default fields this is (110 - 10) / (100 - 0) = 1 pixel per unit, negated below
        // when counting from pixelEnd.
        const double pixelsPerUnit = (pixelEnd - pixelStart) / (maximum - minimum);
        return {double(fromStart ? pixelStart : pixelEnd), minimum, fromStart ? pixelsPerUnit : -pixelsPerUnit,
                double(1 << 26)};
    }
    // The inverse mapping without rounding, so a value can be fractional.
    double PixelToValue(int pixel) const override
    {
        const bool fromStart = horizontal != inverted;
        const double offset = fromStart ? pixel - pixelStart : pixelEnd - pixel;
        // Example: on the default left axis, pixel 85 gives offset 110 - 85 = 25, which is value 0
        // + 25 * 100 / 100 = 25.
        return minimum + offset * (maximum - minimum) / (pixelEnd - pixelStart);
    }
    // Wraps the value in angle brackets, so 2.5 reads "<2.5>".
    QString LabelText(double value) const override { return QStringLiteral("<%1>").arg(value); }

    bool horizontal;
    bool inverted = false;
    double minimum;
    double maximum;
    int pixelStart;
    int pixelEnd;
};

// A chart with a 100 x 100 plot area at (10, 10) and axes over 0..100 on it. It records
// repaint requests and series events, in one log when a test wants their order.
class FakeSeriesChart : public TSeriesChart
{
public:
    FakeSeriesChart() = default;
    // The loop ends only if SetParentChart(nullptr) removes the series from list, since it always
    // takes the first remaining entry.
    ~FakeSeriesChart()
    {
        while (list.Count() > 0)
            list.At(0)->SetParentChart(nullptr);
    }

    const TChartSeriesList &SeriesList() const override { return list; }
    void AttachSeries(TChartSeries &series) override
    {
        // When Attach reports no change, neither an event nor a repaint is recorded.
        if (list.Attach(*this, series)) {
            BroadcastSeriesEvent(series, seAdded);
            RequestRepaint();
        }
    }
    void DetachSeries(TChartSeries &series) override
    {
        if (list.Detach(series)) {
            BroadcastSeriesEvent(series, seRemoved);
            RequestRepaint();
        }
    }
    void BroadcastSeriesEvent(TChartSeries &series, TChartSeriesEventKind kind) override
    {
        // Keeps the series and kind for assertions and also writes "event " and the kind as a
        // number into the shared log.
        events.emplace_back(&series, kind);
        log.push_back("event " + std::to_string(kind));
    }
    bool IsLoading() const override { return loading; }
    void RequestRepaint() override
    {
        ++repaints;
        log.emplace_back("repaint");
    }

    // The getters are const but return mutable pointers, so a test can adjust an axis through the
    // chart interface.
    TSeriesAxis *BottomAxis() const override { return const_cast<FakeLinearAxis *>(&bottom); }
    TSeriesAxis *TopAxis() const override { return const_cast<FakeLinearAxis *>(&top); }
    TSeriesAxis *LeftAxis() const override { return const_cast<FakeLinearAxis *>(&left); }
    TSeriesAxis *RightAxis() const override { return const_cast<FakeLinearAxis *>(&right); }

    // canvas is mutable so a const chart can still hand out a canvas to draw on.
    TChartCanvas3D &Canvas() const override { return canvas; }
    TRect PlotArea() const override { return plotArea; }
    bool View3D() const override { return view3D; }
    const TView3DOptions &View3DOptions() const override { return viewOptions; }
    TColor PanelColor() const override { return panelColor; }
    TColor BackWallColor() const override { return backWallColor; }
    TColor LegendBackColor() const override { return legendBackColor; }
    QString SeriesValueLegendText(const TChartSeries &, int index) const override
    {
        return QStringLiteral("legend %1").arg(index);
    }
    const FormatSettings &Formats() const override { return formats; }

    TChartSeriesList list;
    // All four axes span the plot area's 10..110 edges, so value 0 lies on the left edge
    // horizontally and on the bottom edge vertically.
    FakeLinearAxis bottom{true, 0, 100, 10, 110};
    FakeLinearAxis top{true, 0, 100, 10, 110};
    FakeLinearAxis left{false, 0, 100, 10, 110};
    FakeLinearAxis right{false, 0, 100, 10, 110};
    mutable TChartCanvas3D canvas;
    TRect plotArea{10, 10, 110, 110};
    bool view3D = false;
    TView3DOptions viewOptions;
    TColor panelColor = clBtnFace;
    TColor backWallColor = clBtnFace;
    TColor legendBackColor = clWhite;
    FormatSettings formats = FormatSettings::Posix();
    bool loading = false;

    // repaints counts only RequestRepaint calls and events holds only series events, while log
    // interleaves both in call order.
    int repaints = 0;
    std::vector<std::pair<TChartSeries *, TChartSeriesEventKind>> events;
    std::vector<std::string> log;
};

} // namespace kyr::test
