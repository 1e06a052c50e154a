/*
 * Builds a shadow whose changes repaint through the given owner.
 */
#include "chart/canvas/chart_shadow.h"

namespace kyr {

TChartShadow::TChartShadow(TChartRepaintTarget *owner) : TChartStyleObject(owner)
{
}

} // namespace kyr
