#pragma once

#include "chart/canvas/rect.h"

#include <array>

namespace kyr {

class TChartCanvas3D;
class TCustomChartWall;

// Where the walls of a 3D chart go: the plot area, the chart's total depth and the thickness of
// the walls that border the others.
struct TWallBounds
{
    TRect Plot;
    int Depth = 0;
    int LeftSize = 0;
    int BottomSize = 0;
    int BackSize = 0;
};

// One wall as drawn in 3D: a plane through four corners, or a box whose front face they are.
struct TWallSolid
{
    struct Corner
    {
        int X = 0;
        int Y = 0;
        int Z = 0;
    };
    std::array<Corner, 4> Outline;
    bool IsBox = false;
    TRect Box;
    int Z0 = 0;
    int Z1 = 0;
};

TWallSolid BackWallSolid(const TWallBounds &bounds);
TWallSolid LeftWallSolid(const TWallBounds &bounds);
TWallSolid BottomWallSolid(const TWallBounds &bounds);
TWallSolid RightWallSolid(const TWallBounds &bounds, int size);

// The right wall is seen in front of the series (drawn after them).
bool RightWallInFront(const TChartCanvas3D &canvas, const TWallBounds &bounds);

// The back wall of a flat chart: the frame line on the plot area's edge pixels, filled unless
// transparent, blended with what lies below by its Transparency.
void PaintFlatBackWall(TChartCanvas3D &canvas, const TCustomChartWall &wall, const TRect &plot);

// A wall of a 3D chart; its gradient first, clipped to the projected outline.
void PaintWallSolid(TChartCanvas3D &canvas, const TCustomChartWall &wall, const TWallSolid &solid);

} // namespace kyr
