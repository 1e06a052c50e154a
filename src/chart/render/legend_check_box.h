#pragma once

namespace kyr {

class TChartCanvas3D;

// A 13 x 13 check box with its top-left corner at (x, y), ticked or empty.
void DrawLegendCheckBox(TChartCanvas3D &canvas, int x, int y, bool checked);

} // namespace kyr
