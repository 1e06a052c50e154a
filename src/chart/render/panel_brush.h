#pragma once

#include "chart/canvas/color.h"

namespace kyr {

class TChartBrush;
class TChartCanvas3D;

// Realises `brush` in `foreColor` over `backColor` the way the walls and the zoom rectangle are
// filled: a hatch in the same colour as its gaps would not show, so it is drawn black instead
// (white on black).
void UsePanelBrush(TChartCanvas3D &canvas, const TChartBrush &brush, TColor foreColor, TColor backColor);

} // namespace kyr
