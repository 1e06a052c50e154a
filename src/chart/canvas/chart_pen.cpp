#include "chart/canvas/chart_pen.h"

namespace kyr {

TChartPen::TChartPen(TChartRepaintTarget *owner) : TChartPen(owner, TPenDefaults{})
{
}

TChartPen::TChartPen(TChartRepaintTarget *owner, const TPenDefaults &defaults)
    : TChartStyleObject(owner)
    , m_color(defaults.Color)
    , m_width(defaults.Width)
    , m_style(defaults.Style)
    , m_visible(defaults.Visible)
{
}

TChartHiddenPen::TChartHiddenPen(TChartRepaintTarget *owner) : TChartPen(owner, {.Visible = false})
{
}

TDottedGrayPen::TDottedGrayPen(TChartRepaintTarget *owner) : TChartPen(owner, {.Color = clGray, .Style = psDot})
{
}

TDarkGrayPen::TDarkGrayPen(TChartRepaintTarget *owner) : TChartPen(owner, {.Color = clGray})
{
}

TChartArrowPen::TChartArrowPen(TChartRepaintTarget *owner) : TChartPen(owner, {.Color = clWhite})
{
}

TChartAxisPen::TChartAxisPen(TChartRepaintTarget *owner) : TChartPen(owner, {.Width = 2})
{
}

TChartZoomPen::TChartZoomPen(TChartRepaintTarget *owner) : TChartPen(owner, {.Color = clWhite})
{
}

} // namespace kyr
