#pragma once

#include "chart/render/chart_margins.h"

#include "chart/canvas/rect.h"

namespace kyr {

// The plot area the panel margins leave free: each side moves inwards by the border width and by
// its margin percent of the panel's width (left, right) or height (top, bottom), rounded to the
// nearest pixel. Bevel widths do not count.
TRect MarginPlotArea(const TRect &panelArea, int borderWidth, const TChartMargins &margins);

// A plot area that stays usable after something took room from it: its left and top edges do not
// leave the panel, and an empty or inverted plot area becomes one pixel wide or high.
TRect UsablePlotArea(const TRect &plotArea, const TRect &panelArea);

} // namespace kyr
