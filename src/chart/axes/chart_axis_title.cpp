/*
 * Builds an axis title whose current angle starts equal to its default angle.
 */
#include "chart/axes/chart_axis_title.h"

namespace kyr {

TChartAxisTitle::TChartAxisTitle(TChartRepaintTarget *axis, int defaultAngle)
    : TChartCustomShape(axis)
    , m_defaultAngle(defaultAngle)
    , m_angle(defaultAngle)
{
}

} // namespace kyr
