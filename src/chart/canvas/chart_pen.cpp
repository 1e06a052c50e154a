/*
 * The public constructor delegates with all default values; the protected one takes a variant's
 * defaults, while mode, dots and end style always start the same.
 */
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

} // namespace kyr
