/*
 * The public constructor starts from TBrushDefaults{} (clDefault, solid); variants pass their own
 * starting values.
 */
#include "chart/canvas/chart_brush.h"

namespace kyr {

TChartBrush::TChartBrush(TChartRepaintTarget *owner) : TChartBrush(owner, TBrushDefaults{})
{
}

TChartBrush::TChartBrush(TChartRepaintTarget *owner, const TBrushDefaults &defaults)
    : TChartStyleObject(owner)
    , m_color(defaults.Color)
    , m_style(defaults.Style)
{
}

} // namespace kyr
