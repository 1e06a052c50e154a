#pragma once

#include "chart/render/legend_enums.h"

#include "chart/canvas/rect.h"

#include <array>

// The arithmetic of the legend's layout, apart from fonts and drawing.
namespace kyr::legend_geometry {

// Pixels between the check box column and the items, and the size of a check box.
inline constexpr int CheckBoxIndent = 15;
inline constexpr int CheckBoxLeft = 4;
inline constexpr int CheckBoxSize = 13;
// Rows of a legend with check boxes are at least this high.
inline constexpr int CheckBoxRowHeight = 17;

// The width of the text of every item: both columns and a space after each, less one pixel.
int TextWidth(const std::array<int, 2> &columnWidths, int spaceWidth);

// Rows of a left or right legend whose box starts at `top`: as many as fit above the plot
// area's bottom, at most `itemCount`, never below 0.
int SideRows(int top, int plotBottom, int framePenWidth, int itemHeight, int itemCount);

// A left or right legend's box: the text, the symbol and 10 pixels of gaps.
int SideBoxWidth(int textWidth, int symbolWidth);

// Columns of a top or bottom legend: as many items as fit side by side in the plot width (each
// its symbol, its text and 8 pixels), at most `itemCount`, never below 0.
int TopColumns(const TRect &plot, int framePenWidth, int symbolWidth, int textWidth, int itemCount);

// At most how many items a top or bottom legend can show, whatever their texts: every item is at
// least two spaces and 7 pixels wide (with a symbol of no negative width). -1 when there is no
// such bound.
int TopShowableItems(const TRect &plot, int framePenWidth, int spaceWidth, int maxNumRows, bool symbolNotNegative);

// Rows of a top or bottom legend: the items wrapped into `columns`, at most `maxNumRows`.
int TopRows(int itemCount, int columns, int maxNumRows);

// A top or bottom legend's box: per column the symbol, the text and 6 pixels, plus 6 (and room
// for the check boxes).
int TopBoxWidth(int columns, int textWidth, int symbolWidth, bool checkBoxes);

// The horizontal offset from one column of a top or bottom legend to the next.
int TopColumnStep(int textWidth, int symbolWidth, bool checkBoxes);

// The left edge of a top or bottom legend that is not custom-positioned, `half` its half width:
// centred on the plot, then moved right by `topPos` percent of the panel width it leaves free.
int TopLeft(const TRect &plot, const TRect &panel, int half, int topPos);

// How a drawn legend takes its room from the plot area.
struct TLegendRoom
{
    TLegendAlignment Alignment = laRight;
    // The plot area gives up the box (ResizeChart, and not custom-positioned).
    bool TakesBox = true;
    int ShadowSize = 3;
    // Gap between legend and plot; 0: 3 percent of the plot width (left, right) or 4 percent of
    // its height (top, bottom).
    int HorizMargin = 0;
    int VertMargin = 0;
};

// The plot area once a legend drawn at `box` took its room, before it is made usable again.
TRect PlotAfterLegend(const TRect &plot, const TRect &box, const TLegendRoom &room);

} // namespace kyr::legend_geometry
