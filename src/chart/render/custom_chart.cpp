#include "custom_chart.h"

#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"

namespace kyr {

TCustomChart::TCustomChart(QWidget *parent) : TCustomAxisPanel(parent)
{
    SetAutoInvalidate(true);
}

void TCustomChart::SetView3DWalls(bool on)
{
    Change(m_view3DWalls, on);
}

const TView3DOptions &TCustomChart::View3DOptions() const
{
    return *TCustomChartPanel::View3DOptions();
}

TColor TCustomChart::BackWallColor() const
{
    // No back wall is drawn behind the plot, so no colour is taken by it.
    return clNone;
}

QString TCustomChart::SeriesValueLegendText(const TChartSeries &series, int index) const
{
    return series.PointLegendText(index, ltsLeftValue);
}

void TCustomChart::FitWallsToPlot()
{
    if (!View3D()) {
        SetDepthSizes({});
        return;
    }
    const TView3DOptions &view = View3DOptions();
    const TDepthSizes sizes =
        ComputeDepthSizes(PlotWidth(), Chart3DPercent(), {view.Orthogonal(), view.OrthoAngle()}, DepthSlotCount());
    SetDepthSizes(sizes);
    if (view.Orthogonal()) {
        // The plot gives up room for the depth it is drawn with.
        TRect plot = PlotArea();
        plot.Right -= sizes.TotalDepth;
        plot.Top += sizes.TotalVertOffset;
        SetPlotArea(plot);
    }
}

} // namespace kyr
