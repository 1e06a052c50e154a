#include "chart/canvas/chart_brush.h"

namespace kyr {

TChartBrush::TChartBrush(TChartRepaintTarget *owner) : TChartBrush(owner, clDefault, bsSolid)
{
}

TChartBrush::TChartBrush(TChartRepaintTarget *owner, TColor color, TBrushStyle style)
    : TChartStyleObject(owner)
    , m_color(color)
    , m_style(style)
{
}

TChartZoomBrush::TChartZoomBrush(TChartRepaintTarget *owner) : TChartBrush(owner, clWhite, bsClear)
{
}

} // namespace kyr
