/*
 * Sets a panel fill brush on the canvas; a non-solid brush whose two colours match gets black, or
 * white over black, as its foreground.
 */
#include "chart/render/panel_brush.h"

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {

void UsePanelBrush(TChartCanvas3D &canvas, const TChartBrush &brush, TColor foreColor, TColor backColor)
{
    if (brush.Style() != bsSolid && foreColor == backColor)
        foreColor = backColor == clBlack ? clWhite : clBlack;
    canvas.UseBrushColor(brush, foreColor, backColor);
}

} // namespace kyr
