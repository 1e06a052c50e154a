/*
 * Integer layout arithmetic for the legend, free of fonts and canvas: text and box widths, how
 * many rows and columns fit, where a top or bottom box starts, and how the plot area shrinks
 * around a drawn legend. Top and bottom layout first bounds the measured items with
 * TopShowableItems, then uses TopColumns and TopRows. PlotAfterLegend comes last, once the box is
 * painted.
 */
#include "chart/render/legend_geometry.h"

#include "chart/canvas/mul_div.h"

#include <algorithm>
#include <cmath>

namespace kyr::legend_geometry {

int TextWidth(const std::array<int, 2> &columnWidths, int spaceWidth)
{
    return columnWidths[0] + columnWidths[1] + 2 * spaceWidth - 1;
}

int SideRows(int top, int plotBottom, int framePenWidth, int itemHeight, int itemCount)
{
    if (top >= plotBottom || itemHeight <= 0)
        return 0;
    // Plot bottom 400, top 40, frame pen 1 and 19-pixel rows fit (400 - 2 - 40) / 19 = 18 rows.
    return std::clamp((plotBottom - 2 * framePenWidth - top) / itemHeight, 0, std::max(itemCount, 0));
}

int SideBoxWidth(int textWidth, int symbolWidth)
{
    return textWidth + 10 + symbolWidth;
}

int TopColumns(const TRect &plot, int framePenWidth, int symbolWidth, int textWidth, int itemCount)
{
    const int itemWidth = symbolWidth + textWidth + 8;
    if (plot.Right <= 8 || itemWidth <= 0)
        return 0;
    // A 13-pixel symbol and 67-pixel text make 88-pixel items; a 500-pixel plot with frame pen 1
    // fits (500 - 2 - 8) / 88 = 5 columns.
    return std::clamp((plot.Width() - 2 * framePenWidth - 8) / itemWidth, 0, std::max(itemCount, 0));
}

int TopShowableItems(const TRect &plot, int framePenWidth, int spaceWidth, int maxNumRows, bool symbolNotNegative)
{
    const int narrowest = 2 * spaceWidth + 7;
    if (!symbolNotNegative || narrowest <= 0)
        return -1;
    // A 4-pixel space makes the narrowest item 15 pixels, so 490 usable pixels give 32 columns,
    // times maxNumRows.
    const int columns = std::max(0, plot.Width() - 2 * framePenWidth - 8) / narrowest;
    return columns * std::max(0, maxNumRows);
}

int TopRows(int itemCount, int columns, int maxNumRows)
{
    if (columns <= 0)
        return 0;
    // Ceiling division: 7 items in 3 columns need 3 rows.
    const int wrapped = (std::max(itemCount, 0) + columns - 1) / columns;
    return std::max(0, std::min(wrapped, maxNumRows));
}

int TopBoxWidth(int columns, int textWidth, int symbolWidth, bool checkBoxes)
{
    const int width = columns * (textWidth + symbolWidth + 6) + 6;
    return checkBoxes ? width + columns * CheckBoxSize + 4 : width;
}

int TopColumnStep(int textWidth, int symbolWidth, bool checkBoxes)
{
    return textWidth + symbolWidth + 6 + (checkBoxes ? CheckBoxIndent : 0);
}

int TopLeft(const TRect &plot, const TRect &panel, int half, int topPos)
{
    const int centre = (plot.Left + plot.Right) / 2;
    // topPos 0 centres the box; each percent moves it right by that share of the panel width the
    // box leaves free.
    return centre - half + int(std::lround(topPos * (panel.Width() - 2 * half) / 100.0));
}

TRect PlotAfterLegend(const TRect &plot, const TRect &box, const TLegendRoom &room)
{
    const bool side = room.Alignment == laLeft || room.Alignment == laRight;
    const int gap = side ? (room.HorizMargin != 0 ? room.HorizMargin : MulDiv(3, plot.Width(), 100))
                         : (room.VertMargin != 0 ? room.VertMargin : MulDiv(4, plot.Height(), 100));
    TRect result = plot;
    switch (room.Alignment) {
    case laLeft:
        if (room.TakesBox)
            result.Left = box.Right;
        result.Left += gap;
        break;
    case laRight:
        if (room.TakesBox)
            result.Right = box.Left;
        result.Right -= gap;
        break;
    case laTop:
        // A top legend also leaves its shadow clear below the box.
        if (room.TakesBox)
            result.Top = box.Bottom + room.ShadowSize;
        result.Top += gap;
        break;
    case laBottom:
        if (room.TakesBox)
            result.Bottom = box.Top;
        result.Bottom -= gap;
        break;
    }
    return result;
}

} // namespace kyr::legend_geometry
