/*
 * Sets up the chart's titles, legend and four walls with their colours. Before a picture's axes
 * are laid out, it fits the plot area to the 3D depth and walls.
 */
#include "chart/render/custom_chart.h"

#include "chart/render/legend_text.h"

#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"

namespace kyr {

TCustomChart::TCustomChart(QWidget *parent)
    : TCustomAxisPanel(parent)
    , m_title(std::make_unique<TChartTitle>(*this))
    , m_subTitle(std::make_unique<TChartTitle>(*this))
    , m_foot(std::make_unique<TChartFootTitle>(*this))
    , m_subFoot(std::make_unique<TChartFootTitle>(*this))
    , m_legend(std::make_unique<TChartLegend>(*this))
    , m_backWall(std::make_unique<TChartBackWall>(static_cast<TCustomChartPanel *>(this)))
    , m_leftWall(std::make_unique<TChartWall>(static_cast<TCustomChartPanel *>(this), TColor(0x80FFFF)))
    , m_bottomWall(std::make_unique<TChartWall>(static_cast<TCustomChartPanel *>(this), clWhite))
    , m_rightWall(std::make_unique<TChartRightWall>(static_cast<TCustomChartPanel *>(this)))
{
    // From the start, handing out the canvas between pictures asks for a repaint.
    SetAutoInvalidate(true);
    // Series cursors follow the mouse without a button held.
    setMouseTracking(true);
}

TCustomChart::~TCustomChart() = default;

void TCustomChart::SetView3DWalls(bool on)
{
    Change(m_view3DWalls, on);
}

const TView3DOptions &TCustomChart::View3DOptions() const
{
    return *TCustomChartPanel::View3DOptions();
}

TColor TCustomChart::PlotBackColor() const
{
    return m_backWall->Transparent() ? Color() : m_backWall->Color();
}

QString TCustomChart::SeriesValueLegendText(const TChartSeries &series, int index) const
{
    return OnOneLine(series.PointLegendText(index, m_legend->TextStyle()));
}

void TCustomChart::FitWallsToPlot()
{
    // In 2D the depth sizes are reset, so nothing takes depth room.
    if (!View3D()) {
        SetDepthSizes({});
        return;
    }
    const TView3DOptions &view = View3DOptions();
    const TDepthSizes sizes
        = ComputeDepthSizes(PlotWidth(), Chart3DPercent(), {view.Orthogonal(), view.OrthoAngle()}, DepthSlotCount());
    SetDepthSizes(sizes);
    // Only an orthogonal view moves the plot; otherwise the plot area stays as it is.
    if (view.Orthogonal()) {
        // The plot gives up room for the depth it is drawn with, and for the walls around it.
        const bool walls = Walls3DDrawn();
        const int backSize = walls ? m_backWall->Size() : 0;
        TRect plot = PlotArea();
        // For example, a total depth of 30, a vertical offset of 20 and a back wall size of 5 move
        // right in by 35 and top down by 25.
        plot.Right -= sizes.TotalDepth + backSize;
        plot.Top += sizes.TotalVertOffset + backSize;
        if (walls && m_rightWall->Visible())
            plot.Right -= m_rightWall->Size() + 1;
        SetPlotArea(plot);
    }
}

} // namespace kyr
