/*
 * Sets up chart walls. Each wall keeps the colour it started with, the back and right walls start
 * silver, the back wall is transparent and the right wall hidden.
 */
#include "chart/render/chart_wall.h"

namespace kyr {

TCustomChartWall::TCustomChartWall(TChartRepaintTarget *chart, TColor defaultColor)
    : TChartCustomShape(chart)
    , m_defaultColor(defaultColor)
{
    SetColor(defaultColor);
}

TChartBackWall::TChartBackWall(TChartRepaintTarget *chart) : TChartWall(chart, clSilver)
{
    SetTransparent(true);
}

TChartRightWall::TChartRightWall(TChartRepaintTarget *chart) : TChartWall(chart, clSilver)
{
    SetVisible(false);
}

} // namespace kyr
