// Layout and drawing of the legend.
#include "chart/render/custom_chart_legend.h"

#include "chart/render/custom_chart.h"
#include "chart/render/legend_check_box.h"
#include "chart/render/legend_geometry.h"
#include "chart/render/legend_text.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/chart_series.h"

#include <algorithm>
#include <cmath>

namespace kyr {
namespace {

using namespace legend_geometry;

// Left and right legends stack their items in one column; top and bottom ones wrap them into
// columns and rows.
bool IsSide(TLegendAlignment alignment)
{
    return alignment == laLeft || alignment == laRight;
}

// Text columns of value texts drawn right-aligned (series titles are always left-aligned).
bool RightAligned(int column, TLegendTextStyle style)
{
    switch (style) {
    case ltsLeftValue:
    case ltsLeftPercent:
    case ltsXValue:
    case ltsValue:
    case ltsPercent:
        return column == 0;
    case ltsRightValue:
    case ltsRightPercent:
        return column == 1;
    case ltsXAndValue:
    case ltsXAndPercent:
        return true;
    // ltsPlain falls through to the false below, so both its columns are left-aligned.
    case ltsPlain:
        break;
    }
    return false;
}

} // namespace

// Lays out, paints and fills the legend in one pass. It measures the font, and LayOutSide or
// LayOutTopBottom picks the rows, columns, shown items and box. It then fixes the box height and
// the text and symbol positions, paints the shape, draws each shown item and finally takes the
// legend's room from the plot area. When no item fits it returns before painting, leaving the plot
// area as it was.
void TCustomChartLegend::DrawLegend()
{
    TChartCanvas3D &canvas = m_chart.Canvas();
    UpdateEffectiveStyle();
    // The previous drawing's layout is dropped first; Drawn is set only after the shape is
    // painted, so ItemAt finds no item after an early return.
    m_layout = TLayout{};
    m_layout.ItemCount = CountItems();

    TDrawing drawing;
    drawing.CheckBoxes = CheckBoxesShown();
    // In a values legend drawing.Series stays empty; colours and symbols then come from
    // ResolvedValuesSeries.
    if (m_effectiveStyle != lsValues)
        drawing.Series = LegendSeries();
    canvas.UseFont(*Font());
    drawing.SpaceWidth = canvas.MeasureTextWidth(QStringLiteral(" "));
    m_layout.FontLineHeight = canvas.FontLineHeight();
    // With check boxes a row is at least 17 pixels plus the spacing: a 13-pixel font and spacing 2
    // give 19 with check boxes and 15 without.
    drawing.ItemHeight
        = (drawing.CheckBoxes ? std::max(m_layout.FontLineHeight, CheckBoxRowHeight) : m_layout.FontLineHeight)
        + m_vertSpacing;
    const bool side = IsSide(m_alignment);
    // Side legends draw a dividing line between rows, so its width is added to each row.
    if (side && m_dividingLines->Visible())
        drawing.ItemHeight += m_dividingLines->Width();
    // A bevel's width takes precedence; otherwise it is a visible frame's pen width, else 0.
    const int frameWidth = Bevel() != bvNone ? BevelWidth() : (Frame()->Visible() ? Frame()->Width() : 0);

    const int boxWidth = side ? LayOutSide(drawing, frameWidth) : LayOutTopBottom(drawing, frameWidth);
    // LastItemIndex below m_firstValue means no row or column fit, so nothing is painted and the
    // plot area keeps its room.
    if (m_layout.LastItemIndex < m_firstValue)
        return;

    TRect box = ShapeRect();
    // Two pixels of border over the rows: 3 rows of 19 give 59.
    const int height = drawing.ItemHeight * m_layout.RowCount + 2;
    // A bottom legend keeps its bottom edge and grows upwards; every other one keeps its top.
    if (m_alignment == laBottom && !CustomPosition())
        box.Top = box.Bottom - height;
    else
        box.Bottom = box.Top + height;
    // With check boxes the items move 15 pixels right to clear the check box column, which starts
    // 4 pixels inside the box.
    const int itemsLeft = box.Left + (drawing.CheckBoxes ? CheckBoxIndent : 0);
    drawing.CheckBoxX = box.Left + CheckBoxLeft;
    // Only side boxes get their width here; LayOutTopBottom already set the width of top and
    // bottom ones.
    if (side)
        box.Right = itemsLeft + boxWidth;
    // A left symbol starts 6 pixels in, with the text 10 pixels after its width. A right symbol
    // follows the whole text width, so a text 67 wide puts it at itemsLeft + 73.
    if (m_symbol->Position() == spLeft) {
        drawing.SymbolX = itemsLeft + 6;
        drawing.TextX = itemsLeft + m_layout.SymbolWidth + 10;
    } else {
        drawing.TextX = itemsLeft + 6;
        drawing.SymbolX = itemsLeft + drawing.TextWidth + 6;
    }
    // The handler may move or resize the box before it is stored and painted.
    if (m_chart.OnGetLegendRect)
        m_chart.OnGetLegendRect(m_chart, box);
    SetShapeRect(box);
    PaintShape(canvas);

    m_layout.Drawn = true;
    const int shown = m_layout.LastItemIndex - m_firstValue + 1;
    // An inverted legend gives position 0 to the last shown item; positions, not indexes, decide
    // the rows and columns.
    for (int position = 0; position < shown; ++position)
        DrawItem(m_inverted ? m_layout.LastItemIndex - position : m_firstValue + position, position, drawing);
    // Room is taken from the shape rectangle as finally painted, after any handler change.
    TakeRoom();
}

// Splits each shown item's text into its two columns and keeps them in drawing.Texts, indexed from
// m_firstValue. It records the widest text of each column, skipping empty parts, so it must run
// after LastItemIndex is set. Widths 40 and 20 with a 4-pixel space give a text width of 67.
void TCustomChartLegend::TakeTexts(TDrawing &drawing)
{
    TChartCanvas3D &canvas = m_chart.Canvas();
    std::array<int, 2> widths{};
    for (int index = m_firstValue; index <= m_layout.LastItemIndex; ++index) {
        const std::array<QString, 2> columns = SplitLegendColumns(LegendText(index));
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!columns[c].isEmpty())
                widths[c] = std::max(widths[c], canvas.MeasureTextWidth(columns[c]));
        drawing.Texts.push_back(columns);
    }
    m_layout.TextColumnWidths = widths;
    drawing.TextWidth = TextWidth(widths, drawing.SpaceWidth);
}

// Places a left or right legend. Unless custom-positioned, its top sits m_topPos percent down the
// panel: a panel at top 0 and 400 high with 10 percent gives 40. The rows that fit below it decide
// the last shown item; only then are texts measured and the symbol sized from the text width plus
// 10. Returns the item width without the check box indent.
int TCustomChartLegend::LayOutSide(TDrawing &drawing, int frameWidth)
{
    const TRect plot = m_chart.PlotArea();
    TRect box = ShapeRect();
    if (!CustomPosition()) {
        const TRect &panel = m_chart.PanelArea();
        box.Top = panel.Top + int(std::lround(m_topPos * panel.Height() / 100.0));
    }
    m_layout.ColumnCount = 1;
    m_layout.RowCount = SideRows(box.Top, plot.Bottom, Frame()->Width(), drawing.ItemHeight, m_layout.ItemCount);
    m_layout.LastItemIndex = m_firstValue + std::min(m_layout.ItemCount, m_layout.RowCount) - 1;
    TakeTexts(drawing);
    m_layout.SymbolWidth = m_symbol->PixelWidth(drawing.TextWidth + 10);
    const int boxWidth = SideBoxWidth(drawing.TextWidth, m_layout.SymbolWidth);

    // With the frame hidden there is no gap, even when a bevel set frameWidth.
    const int frameGap = Frame()->Visible() ? frameWidth + 1 : 0;
    // A left legend starts a frame gap inside the plot and a custom-positioned one keeps its left
    // edge; a right one is aligned against the plot's right edge, less the shadow and the gap.
    if (m_alignment == laLeft || CustomPosition()) {
        if (!CustomPosition())
            box.Left = plot.Left + frameGap;
    } else {
        box.Right = plot.Right - ShadowSize() - frameGap;
        box.Left = box.Right - boxWidth - (drawing.CheckBoxes ? CheckBoxIndent : 0);
    }
    SetShapeRect(box);
    return boxWidth;
}

// Places a top or bottom legend in two steps. A bound from TopShowableItems, which does not depend
// on the texts, limits which items are measured. The measured widths then give the columns and
// rows that really fit, and LastItemIndex is narrowed to columns × rows. The right edge is always
// set here.
int TCustomChartLegend::LayOutTopBottom(TDrawing &drawing, int frameWidth)
{
    const TRect plot = m_chart.PlotArea();
    // Only the items that can be shown are measured: a value legend may list a day of points.
    const int showable
        = TopShowableItems(plot, Frame()->Width(), drawing.SpaceWidth, m_maxNumRows, m_symbol->Width() >= 0);
    // -1 from TopShowableItems means no bound, so every item is measured.
    m_layout.LastItemIndex
        = m_firstValue + (showable < 0 ? m_layout.ItemCount : std::min(m_layout.ItemCount, showable)) - 1;
    TakeTexts(drawing);
    m_layout.SymbolWidth = m_symbol->PixelWidth(drawing.TextWidth);

    TRect box = ShapeRect();
    if (!CustomPosition()) {
        if (m_alignment == laBottom)
            box.Bottom = plot.Bottom - ShadowSize() - frameWidth - 1;
        else
            box.Top = plot.Top + frameWidth + 1;
    }
    const int columns = TopColumns(plot, Frame()->Width(), m_layout.SymbolWidth, drawing.TextWidth, m_layout.ItemCount);
    m_layout.ColumnCount = columns;
    m_layout.RowCount = TopRows(m_layout.ItemCount, columns, m_maxNumRows);
    // For example, 7 items in 3 columns with at most 2 rows show 6 items.
    m_layout.LastItemIndex = m_firstValue + std::min(m_layout.ItemCount, columns * m_layout.RowCount) - 1;

    const int boxWidth = TopBoxWidth(columns, drawing.TextWidth, m_layout.SymbolWidth, drawing.CheckBoxes);
    // A box wider than the plot is cut to the plot width: boxWidth 500 on a 400-pixel plot gives
    // half 200 and a 400-pixel box.
    const int half = std::min(plot.Width(), boxWidth) / 2;
    if (!CustomPosition())
        box.Left = TopLeft(plot, m_chart.PanelArea(), half, m_topPos);
    box.Right = box.Left + 2 * half;
    SetShapeRect(box);
    return boxWidth;
}

// Draws the item at `index` in slot `position`. Side legends give each position its own row; top
// and bottom ones fill each row left to right, so 3 columns put position 4 in row 1, column 1,
// shifted by one TopColumnStep. ColumnCount is never 0 here, since with no column DrawLegend
// returns before drawing.
void TCustomChartLegend::DrawItem(int index, int position, const TDrawing &drawing)
{
    TChartCanvas3D &canvas = m_chart.Canvas();
    canvas.SetBrushStyle(bsClear);
    canvas.SetBackgroundMode(bkTransparent);

    const TRect &box = ShapeRect();
    const bool side = IsSide(m_alignment);
    const int row = side ? position : position / m_layout.ColumnCount;
    const int dx = side
        ? 0
        : position % m_layout.ColumnCount * TopColumnStep(drawing.TextWidth, m_layout.SymbolWidth, drawing.CheckBoxes);
    int textX = drawing.TextX + dx;
    int symbolX = drawing.SymbolX + dx;
    // Half the vertical spacing sits above the text.
    int y = box.Top + 1 + row * drawing.ItemHeight + m_vertSpacing / 2;
    if (m_chart.OnGetLegendPos)
        m_chart.OnGetLegendPos(m_chart, index, textX, y, symbolX);

    // Series-coloured text is skipped on a monochrome canvas.
    if (m_fontSeriesColor && !canvas.Monochrome())
        canvas.SetFontColor(ItemColor(index, drawing));
    DrawItemTexts(index, textX, y, drawing);

    TRect symbol{symbolX, y, symbolX + m_layout.SymbolWidth, y + drawing.ItemHeight + 1};
    const bool continuous = m_symbol->Continuous();
    // Continuous symbols touch their neighbours: only the first loses 2 pixels at the top, and
    // only the last shown position loses the spacing plus 3 at the bottom.
    if (!continuous || position == 0)
        symbol.Top += 2;
    if (!continuous || position == m_layout.LastItemIndex - m_firstValue)
        symbol.Bottom -= m_vertSpacing + 3;
    DrawItemSymbol(index, symbol, drawing.CheckBoxX + dx, y, drawing);

    // A dividing line goes before each item but the first. It is horizontal, half the spacing
    // above a side row, or vertical at the left of a top or bottom column, which is drawn again
    // for that column's later rows.
    if (position > 0 && m_dividingLines->Visible()) {
        canvas.UsePen(*m_dividingLines);
        canvas.SetBackgroundMode(bkTransparent);
        if (side)
            canvas.HorizontalLine(box.Left, box.Right, y - m_vertSpacing / 2);
        else
            canvas.VerticalLine(box.Left + dx + 2, box.Top, box.Bottom);
    }
}

// drawing.Series is indexed by the item index itself, not by its position.
TColor TCustomChartLegend::ItemColor(int index, const TDrawing &drawing) const
{
    if (m_effectiveStyle == lsValues)
        return ResolvedValuesSeries()->PointColor(index);
    return drawing.Series[index]->SeriesColor();
}

// Paints both text columns left to right, with a space after each. A right-aligned column first
// moves x to its right edge and paints leftwards; a left-aligned one paints, then moves past its
// width. From x 100 with widths 40 and 20 and a space of 4, column 0 starts at 100 and a
// right-aligned column 1 ends at 164. Series legends ignore right alignment.
void TCustomChartLegend::DrawItemTexts(int index, int x, int y, const TDrawing &drawing)
{
    TChartCanvas3D &canvas = m_chart.Canvas();
    const std::array<QString, 2> &texts = drawing.Texts[std::size_t(index - m_firstValue)];
    const int textY = drawing.CheckBoxes ? y + 1 : y;
    for (int column = 0; column < 2; ++column) {
        const QString &text = texts[std::size_t(column)];
        const int width = m_layout.TextColumnWidths[std::size_t(column)];
        if (m_effectiveStyle != lsSeries && RightAligned(column, m_textStyle)) {
            x += width;
            canvas.SetTextAlignment(taRight | taTop);
            canvas.PaintText(x, textY, text);
        } else {
            canvas.SetTextAlignment(taLeft | taTop);
            canvas.PaintText(x, textY, text);
            x += width;
        }
        x += drawing.SpaceWidth;
    }
    // Left-top alignment is restored for later painting on the shared canvas.
    canvas.SetTextAlignment(taLeft | taTop);
}

// Values legends draw only the point's symbol, with no check box. Series legends draw a check box,
// ticked for an active series, then the series symbol with -1 as the point index. Both skip the
// symbol when its width is 0 or less.
void TCustomChartLegend::DrawItemSymbol(int index, const TRect &rect, int checkBoxX, int y, const TDrawing &drawing)
{
    if (m_effectiveStyle == lsValues) {
        if (m_layout.SymbolWidth > 0)
            ResolvedValuesSeries()->DrawLegendSymbol(index, rect);
        return;
    }
    TChartSeries &series = *drawing.Series[index];
    if (drawing.CheckBoxes) {
        const int itemHeight = drawing.ItemHeight - m_vertSpacing;
        // The 11 centres the box in the row without its spacing: a 17-pixel row puts it at y + 2.
        DrawLegendCheckBox(m_chart.Canvas(), checkBoxX, y - 1 + (itemHeight - 11) / 2, series.Active());
    }
    if (m_layout.SymbolWidth > 0)
        series.DrawLegendSymbol(-1, rect);
}

void TCustomChartLegend::TakeRoom()
{
    // The box is cut out of the plot area only with ResizeChart on and no custom position; the
    // margin gap is taken either way.
    const TLegendRoom room{m_alignment, m_resizeChart && !CustomPosition(), ShadowSize(), m_horizMargin, m_vertMargin};
    m_chart.SetPlotArea(PlotAfterLegend(m_chart.PlotArea(), ShapeRect(), room));
}

} // namespace kyr
