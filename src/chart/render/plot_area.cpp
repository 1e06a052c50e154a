/*
 * Computes the plot rectangle that the panel's border and margins leave, and keeps a shrunken plot
 * area from collapsing.
 */
#include "chart/render/plot_area.h"

#include "chart/canvas/mul_div.h"

#include <algorithm>

namespace kyr {

TRect MarginPlotArea(const TRect &panelArea, int borderWidth, const TChartMargins &margins)
{
    const int width = panelArea.Width();
    const int height = panelArea.Height();
    // For a panel 400 wide with a 3 percent left margin and border 1, MulDiv(3, 400, 100) is 12,
    // so Left is panelArea.Left + 13.
    return {panelArea.Left + borderWidth + MulDiv(margins.Left, width, 100),
            panelArea.Top + borderWidth + MulDiv(margins.Top, height, 100),
            panelArea.Right - borderWidth - MulDiv(margins.Right, width, 100),
            panelArea.Bottom - borderWidth - MulDiv(margins.Bottom, height, 100)};
}

TRect UsablePlotArea(const TRect &plotArea, const TRect &panelArea)
{
    TRect result = plotArea;
    result.Left = std::max(result.Left, panelArea.Left);
    result.Top = std::max(result.Top, panelArea.Top);
    // Right and bottom are not clamped to the panel; they move only when they have crossed left or
    // top.
    if (result.Right <= result.Left)
        result.Right = result.Left + 1;
    if (result.Bottom <= result.Top)
        result.Bottom = result.Top + 1;
    return result;
}

} // namespace kyr
