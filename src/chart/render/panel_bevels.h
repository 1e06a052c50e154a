#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"

namespace kyr {

class TChartCanvas3D;

// The frame of a chart panel: an optional single line, an outer bevel, a band in the panel
// colour and an inner bevel.
struct TPanelBevels
{
    bool SingleLine = false; // in the window frame colour, outside everything else
    TBevelCut Outer = bvRaised;
    TBevelCut Inner = bvNone;
    int Width = 1; // of each bevel
    int BorderWidth = 0; // of the band between them
    TColor Color = clBtnFace;
};

// Draws the frame along the inside of `rect`, from the outside in, with solid one-pixel lines.
// A raised bevel is light at the top and left and dark at the bottom and right, a lowered one the
// other way round, and a space bevel light all round. A band in clNone is left unpainted.
void PaintPanelBevels(TChartCanvas3D &canvas, const TRect &rect, const TPanelBevels &bevels);

} // namespace kyr
