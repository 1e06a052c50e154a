#pragma once

#include "chart/render/legend_enums.h"
#include "chart/render/legend_symbol.h"

#include "chart/canvas/chart_custom_shape.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/series_enums.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace kyr {

class TChartSeries;
class TCustomChart;

// The framed box that names what a chart shows: one item per series, or one per value of one
// series, each with a colour symbol drawn by the series and up to two text columns. It takes its
// room from the plot area before the axes do, and answers which item lies under a point.
//
// The layout (ItemCount ... ShapeRect) is recomputed by every drawing and kept until the next, so
// hit tests between pictures use the last picture's layout.
class TCustomChartLegend : public TChartCustomShapePosition
{
    Q_OBJECT

public:
    explicit TCustomChartLegend(TCustomChart &chart);
    ~TCustomChartLegend() override;

    // Properties --------------------------------------------------------------------------------

    TLegendAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TLegendAlignment value) { Change(m_alignment, value); }
    TLegendStyle LegendStyle() const { return m_legendStyle; }
    // Also resolves EffectiveStyle again.
    void SetLegendStyle(TLegendStyle value);
    TLegendTextStyle TextStyle() const { return m_textStyle; }
    void SetTextStyle(TLegendTextStyle value) { Change(m_textStyle, value); }
    // Item texts in the colour of their series (or value).
    bool FontSeriesColor() const { return m_fontSeriesColor; }
    void SetFontSeriesColor(bool value) { Change(m_fontSeriesColor, value); }
    // The same value as Symbol()->Width().
    int ColorWidth() const { return m_symbol->Width(); }
    void SetColorWidth(int value) { m_symbol->SetWidth(value); }
    TLegendSymbol *Symbol() const { return m_symbol.get(); }
    void SetSymbol(const TLegendSymbol *value);
    // Lines between the items; hidden by default.
    TChartHiddenPen *DividingLines() const { return m_dividingLines.get(); }
    void SetDividingLines(const TChartPen *value);
    // A check box per series item that switches the series on and off.
    bool CheckBoxes() const { return m_checkBoxes; }
    void SetCheckBoxes(bool value) { Change(m_checkBoxes, value); }
    // Index of the first item shown; throws LegendException below 0.
    int FirstValue() const { return m_firstValue; }
    void SetFirstValue(int value);
    // Items in reverse order.
    bool Inverted() const { return m_inverted; }
    void SetInverted(bool value) { Change(m_inverted, value); }
    // Most rows of a top or bottom legend.
    int MaxNumRows() const { return m_maxNumRows; }
    void SetMaxNumRows(int value) { Change(m_maxNumRows, value); }
    // Percent of the panel height from its top to a left or right legend; percent of the free
    // panel width a top or bottom legend is moved right from the plot centre.
    int TopPos() const { return m_topPos; }
    void SetTopPos(int value) { Change(m_topPos, value); }
    // Gap to the plot beside a left or right legend; 0: 3 percent of the plot width.
    int HorizMargin() const { return m_horizMargin; }
    void SetHorizMargin(int value) { Change(m_horizMargin, value); }
    // Gap to the plot beside a top or bottom legend; 0: 4 percent of the plot height.
    int VertMargin() const { return m_vertMargin; }
    void SetVertMargin(int value) { Change(m_vertMargin, value); }
    // Extra pixels per item row.
    int VertSpacing() const { return m_vertSpacing; }
    void SetVertSpacing(int value) { Change(m_vertSpacing, value); }
    // The plot area gives up the legend's room.
    bool ResizeChart() const { return m_resizeChart; }
    void SetResizeChart(bool value) { Change(m_resizeChart, value); }
    // A value legend of a paged chart shows the values of the current page.
    bool CurrentPage() const { return m_currentPage; }
    void SetCurrentPage(bool value) { Change(m_currentPage, value); }

    // The series whose values a value legend lists; none: the first active series.
    TChartSeries *ValuesSeries() const;
    void SetValuesSeries(TChartSeries *series);

    // The chart ------------------------------------------------------------------------------

    TCustomChart &Chart() const { return m_chart; }
    // Resolves lsAuto again for the chart's series as they are now: the series when there are
    // check boxes or several active series, else the values.
    void UpdateEffectiveStyle();
    // Check boxes are drawn: CheckBoxes, and the items are not values.
    bool CheckBoxesShown() const { return m_checkBoxes && m_effectiveStyle != lsValues; }
    // The series whose values a value legend lists: ValuesSeries when it belongs to the chart,
    // else the first active series; null when there is none.
    TChartSeries *ResolvedValuesSeries() const;

    // Layout of the last drawing -------------------------------------------------------------

    TLegendStyle EffectiveStyle() const { return m_effectiveStyle; }
    int ItemCount() const { return m_layout.ItemCount; }
    int LastItemIndex() const { return m_layout.LastItemIndex; }
    int ColumnCount() const { return m_layout.ColumnCount; }
    int RowCount() const { return m_layout.RowCount; }
    int SymbolWidth() const { return m_layout.SymbolWidth; }
    const std::array<int, 2> &TextColumnWidths() const { return m_layout.TextColumnWidths; }
    // The last picture showed the legend.
    bool Drawn() const { return m_layout.Drawn; }
    // The legend is left out of a picture: hit tests find no item until it is drawn again.
    void ForgetLayout() { m_layout.Drawn = false; }

    // Operations -----------------------------------------------------------------------------

    // Lays the legend out, draws it and takes its room from the plot area; nothing without items.
    void DrawLegend();
    // The position (0 for the first item shown) of the item under the point, or -1.
    int ItemAt(int x, int y) const;
    // With check boxes shown, switches the series of the item under the point on or off; answers
    // whether it did.
    bool ToggleCheckBoxAt(int x, int y);
    // The text of item `index`, after the chart's OnGetLegendText.
    QString LegendText(int index) const;

private:
    struct TLayout
    {
        bool Drawn = false;
        int ItemCount = 0;
        int LastItemIndex = -1;
        int ColumnCount = 0;
        int RowCount = 0;
        int SymbolWidth = 0;
        std::array<int, 2> TextColumnWidths{};
        int FontLineHeight = 0;
    };
    // What one drawing works with: the items' series and texts, and where the parts of an item go
    // before the column offset.
    struct TDrawing
    {
        QList<TChartSeries *> Series;
        // The text columns of the items from FirstValue on.
        std::vector<std::array<QString, 2>> Texts;
        bool CheckBoxes = false;
        int ItemHeight = 0;
        int SpaceWidth = 0;
        int TextWidth = 0;
        int CheckBoxX = 0;
        int SymbolX = 0;
        int TextX = 0;
    };

    // The series listed by a series legend, in chart order: those shown in the legend that are
    // active, or (with CheckBoxes) inactive as well.
    QList<TChartSeries *> LegendSeries() const;
    // The number of items from FirstValue on; a paged value legend first moves FirstValue to the page.
    int CountItems();
    // Takes the texts of the items FirstValue..LastItemIndex and the widths they need.
    void TakeTexts(TDrawing &drawing);
    // Lay out a left or right / a top or bottom legend; each answers the box width.
    int LayOutSide(TDrawing &drawing, int frameWidth);
    int LayOutTopBottom(TDrawing &drawing, int frameWidth);
    void DrawItem(int index, int position, const TDrawing &drawing);
    void DrawItemTexts(int index, int x, int y, const TDrawing &drawing);
    void DrawItemSymbol(int index, const TRect &rect, int checkBoxX, int y, const TDrawing &drawing);
    TColor ItemColor(int index, const TDrawing &drawing) const;
    void TakeRoom();

    TCustomChart &m_chart;
    TLegendAlignment m_alignment = laRight;
    TLegendStyle m_legendStyle = lsAuto;
    TLegendTextStyle m_textStyle = ltsLeftValue;
    bool m_fontSeriesColor = false;
    std::unique_ptr<TLegendSymbol> m_symbol;
    std::unique_ptr<TChartHiddenPen> m_dividingLines;
    bool m_checkBoxes = false;
    int m_firstValue = 0;
    bool m_inverted = false;
    int m_maxNumRows = 10;
    int m_topPos = 10;
    int m_horizMargin = 0;
    int m_vertMargin = 0;
    int m_vertSpacing = 0;
    bool m_resizeChart = true;
    bool m_currentPage = true;
    QPointer<TChartSeries> m_valuesSeries;

    TLegendStyle m_effectiveStyle = lsAuto;
    TLayout m_layout;
};

} // namespace kyr
