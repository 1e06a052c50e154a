/*
 * Draws real charts with a legend and checks which item is drawn where, the hit test, check boxes
 * and the legend events. The shared fixture builds a chart and draws it into an image. This
 * fixture turns off the shadow so the shape rectangle matches the drawn box exactly. Row centres
 * are derived from the box height and row count, which assumes rows of equal height and a
 * one-pixel frame at the top and bottom.
 */
#include "titles_legend_test_support.h"

#include "chart/canvas/chart_pen.h"
#include "chart/canvas/mul_div.h"
#include "chart/render/legend_text.h"
#include "chart/series/fast_line_series.h"

namespace kyr::test {
namespace {

// Legend items: what is drawn where, the hit test, check boxes and the chart's legend events.
class LegendItemsTest : public TitlesLegendTest
{
protected:
    // Series style makes one item per series. A zero shadow keeps the pixel probes inside the box.
    void SetUp() override
    {
        TitlesLegendTest::SetUp();
        legend.SetLegendStyle(lsSeries);
        legend.SetShadowSize(0);
    }

    // Adds four series in distinct colours, so a probed colour identifies the row it belongs to.
    void AddFour()
    {
        const TColor colors[] = {clRed, clLime, clBlue, clFuchsia};
        const char *titles[] = {"Kyr1", "Kyr2", "Kyr3", "Kyr4"};
        for (int i = 0; i < 4; ++i)
            Add(QString::fromLatin1(titles[i]), colors[i]);
    }

    // The centre of row `row` of a left or right legend.
    QPoint RowCentre(int row) const
    {
        // The box height less the two frame pixels is split evenly between the rows. For example,
        // a 54-pixel box with 4 rows gives rows of 13 pixels.
        const TRect box = legend.ShapeRect();
        const int h = (box.Height() - 2) / legend.RowCount();
        return {(box.Left + box.Right) / 2, box.Top + 1 + row * h + h / 2};
    }

    // Scans the half-open rectangle [Left, Right) x [Top, Bottom) and stops at the first matching
    // pixel.
    static bool HasColorIn(const QImage &picture, const TRect &rect, TColor color)
    {
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x)
                if (PixelColor(picture, x, y) == color)
                    return true;
        return false;
    }

    // Bound once to the chart's legend, which the chart owns. It stays valid as long as the
    // fixture's chart exists.
    TChartLegend &legend = *chart.Legend();
};

// Each row centre must map back to its own item index. Points left of, below or on the top frame
// line return -1.
TEST_F(LegendItemsTest, SideLegendRowsAnswerTheHitTest)
{
    legend.SetAlignment(laRight);
    AddFour();
    Draw();
    for (int row = 0; row < 4; ++row) {
        const QPoint centre = RowCentre(row);
        EXPECT_EQ(legend.ItemAt(centre.x(), centre.y()), row);
    }
    const TRect box = legend.ShapeRect();
    EXPECT_EQ(legend.ItemAt(box.Left - 1, box.Top + 5), -1);
    EXPECT_EQ(legend.ItemAt(box.Left + 5, box.Bottom), -1);
    EXPECT_EQ(legend.ItemAt(box.Left + 5, box.Top), -1) << "above the first row";

    // Inverted order reverses the rows, so the top row now holds the last item.
    legend.SetInverted(true);
    Draw();
    const QPoint first = RowCentre(0);
    EXPECT_EQ(legend.ItemAt(first.x(), first.y()), 3);
}

TEST_F(LegendItemsTest, TopLegendColumnsAndRowsAnswerTheHitTest)
{
    legend.SetAlignment(laTop);
    AddFour();
    // At 120 pixels wide the plot fits only two 52-pixel columns, so four items wrap into two
    // rows.
    chart.resize(120, 400);
    Draw();
    const int columns = legend.ColumnCount();
    ASSERT_EQ(columns, 2) << "two columns in a narrow plot";
    const TRect box = legend.ShapeRect();
    const int w = box.Width() / columns;
    const int h = Measure(*legend.Font()).lineHeight;
    for (int item = 0; item < 4; ++item) {
        // Items fill a row left to right before moving to the next row, so item i sits in column i
        // % columns and row i / columns.
        const int x = box.Left + (item % columns) * w + w / 2;
        const int y = box.Top + 1 + (item / columns) * h + h / 2;
        EXPECT_EQ(legend.ItemAt(x, y), item) << item;
    }
    legend.SetInverted(true);
    Draw();
    // Inverting mirrors the items within each row, so the first cell shows item 1 instead of item
    // 0.
    EXPECT_EQ(legend.ItemAt(box.Left + w / 2, box.Top + 1 + h / 2), 1) << "mirrored within the row";
}

TEST_F(LegendItemsTest, CheckBoxesSwitchSeriesOnAndOff)
{
    legend.SetAlignment(laLeft);
    AddFour();
    TChartSeries &second = *chart.SeriesList().At(1);
    // Without check boxes, ToggleCheckBoxAt reports false and changes nothing.
    EXPECT_FALSE(legend.ToggleCheckBoxAt(0, 0)) << "no check boxes";

    legend.SetCheckBoxes(true);
    QImage picture = Draw();
    const TRect box = legend.ShapeRect();
    // The check box frame starts 4 pixels inside the box, and its left edge is drawn in gray.
    const int boxX = box.Left + 4;
    const auto checkBoxTop = [&](int row) { return RowCentre(row).y() - 7; };
    EXPECT_EQ(PixelColor(picture, boxX, RowCentre(1).y()), clGray) << "check box frame";

    const QPoint row1 = RowCentre(1);
    // Toggling turns the clicked row's series off. The series stays listed, because check boxes
    // also show inactive series.
    EXPECT_TRUE(legend.ToggleCheckBoxAt(row1.x(), row1.y()));
    EXPECT_FALSE(second.Active());
    picture = Draw();
    EXPECT_EQ(legend.ItemCount(), 4) << "still listed";
    // Row 0 is still active, so its box holds the black tick. Row 1 was just switched off, so its
    // inside stays free of black.
    EXPECT_TRUE(HasColorIn(picture, {boxX + 1, checkBoxTop(0), boxX + 12, checkBoxTop(0) + 14}, clBlack)) << "ticked";
    EXPECT_FALSE(HasColorIn(picture, {boxX + 1, checkBoxTop(1) + 2, boxX + 12, checkBoxTop(1) + 12}, clBlack))
        << "empty";

    // A second toggle on the same row switches the series back on.
    EXPECT_TRUE(legend.ToggleCheckBoxAt(row1.x(), row1.y()));
    EXPECT_TRUE(second.Active());
    EXPECT_FALSE(legend.ToggleCheckBoxAt(box.Left - 3, row1.y())) << "outside the legend";
}

TEST_F(LegendItemsTest, CheckBoxOfAnItemAfterFirstValueSwitchesThatItem)
{
    legend.SetAlignment(laLeft);
    legend.SetCheckBoxes(true);
    // With FirstValue 2, the rows start at the third series.
    legend.SetFirstValue(2);
    AddFour();
    Draw();
    const QPoint row0 = RowCentre(0);
    EXPECT_EQ(legend.ItemAt(row0.x(), row0.y()), 0);
    EXPECT_TRUE(legend.ToggleCheckBoxAt(row0.x(), row0.y()));
    // The toggle maps the row back through FirstValue: row 0 maps to series index 2, and series 0
    // is left unchanged.
    EXPECT_FALSE(chart.SeriesList().At(2)->Active()) << "the third series is in the first row";
    EXPECT_TRUE(chart.SeriesList().At(0)->Active());
}

TEST_F(LegendItemsTest, SymbolsAreDrawnByTheSeries)
{
    legend.SetAlignment(laLeft);
    AddFour();
    const QImage picture = Draw();
    const TRect box = legend.ShapeRect();
    const TColor colors[] = {clRed, clLime, clBlue, clFuchsia};
    for (int row = 0; row < 4; ++row) {
        // A filled rectangle from the symbol's left, 6 pixels into the box.
        const int x = box.Left + 6 + legend.SymbolWidth() / 2;
        EXPECT_EQ(PixelColor(picture, x, RowCentre(row).y()), colors[row]) << row;
    }
}

TEST_F(LegendItemsTest, FastLineSymbolIsItsTwoPixelLine)
{
    legend.SetAlignment(laLeft);
    // The series is handed to the chart with SetParentChart. The test does not delete it itself.
    auto *series = new TFastLineSeries;
    series->SetParentChart(&chart);
    series->SetTitle(QStringLiteral("Kyr1"));
    series->LinePen()->SetWidth(2);
    series->SetSeriesColor(clBlue);
    series->AddPoint(0, 1);
    const QImage picture = Draw();
    const TRect box = legend.ShapeRect();
    const int x = box.Left + 6 + legend.SymbolWidth() / 2;
    int blueRows = 0;
    // Counts the blue pixels down the symbol's middle column: a 2-pixel pen gives exactly 2 rows,
    // not a filled block.
    for (int y = box.Top; y < box.Bottom; ++y)
        blueRows += PixelColor(picture, x, y) == clBlue;
    EXPECT_EQ(blueRows, 2);
}

TEST_F(LegendItemsTest, DividingLinesSeparateTheItems)
{
    legend.SetAlignment(laLeft);
    legend.DividingLines()->SetVisible(true);
    legend.DividingLines()->SetColor(clBlue);
    AddSeries(chart, clRed).SetTitle(QStringLiteral("Kyr1"));
    AddSeries(chart, clRed).SetTitle(QStringLiteral("Kyr2"));
    std::vector<int> itemY;
    // Records the y the chart passes for each item, so the dividing line can be probed at the top
    // of the second item.
    chart.OnGetLegendPos = [&](TCustomChart &, int, int &, int &y, int &) { itemY.push_back(y); };
    const QImage picture = Draw();
    const TRect box = legend.ShapeRect();
    const int h = Measure(*legend.Font()).lineHeight;
    // Each row gains the 1-pixel width of the dividing line, and the box adds its 2 frame pixels.
    EXPECT_EQ(box.Height(), 2 * (h + 1) + 2) << "rows grow by the line width";
    // A dividing line is drawn at the top of every item except the first.
    EXPECT_EQ(PixelColor(picture, box.Left + 3, itemY[1]), clBlue);
    EXPECT_NE(PixelColor(picture, box.Left + 3, itemY[0]), clBlue) << "no line above the first item";
}

TEST_F(LegendItemsTest, FontSeriesColorWritesEachTextInItsSeriesColour)
{
    legend.SetAlignment(laLeft);
    Add(QStringLiteral("WWW"), clRed);
    Add(QStringLiteral("WWW"), clBlue);
    QImage picture = Draw();
    const TRect box = legend.ShapeRect();
    const auto textOf = [&](int row) {
        const QPoint centre = RowCentre(row);
        // The text area starts past the symbol and 10 more pixels and is 12 pixels tall around the
        // row centre, so the symbol's colour is not counted.
        return TRect{box.Left + legend.SymbolWidth() + 10, centre.y() - 6, box.Right, centre.y() + 6};
    };
    // By default the text is not drawn in the series colour.
    EXPECT_FALSE(HasColorIn(picture, textOf(1), clBlue));

    legend.SetFontSeriesColor(true);
    picture = Draw();
    EXPECT_TRUE(HasColorIn(picture, textOf(0), clRed));
    EXPECT_TRUE(HasColorIn(picture, textOf(1), clBlue));
    EXPECT_FALSE(HasColorIn(picture, textOf(1), clRed));
}

TEST_F(LegendItemsTest, ValueTextsFillTwoColumns)
{
    legend.SetLegendStyle(lsValues);
    legend.SetAlignment(laLeft);
    TestLineSeries &series = AddSeries(chart, clRed, {{0, 5}, {1, 125}});
    series.SetPointLabel(0, QStringLiteral("low"));
    series.SetPointLabel(1, QStringLiteral("a\rb"));
    Draw();
    const TextMetrics metrics
        = Measure(*legend.Font(), {QStringLiteral("125"), QStringLiteral("low"), QStringLiteral("a b")});
    // A value item's text is the value, the separator and the point label, with the carriage
    // return in the label turned into a space.
    EXPECT_EQ(legend.LegendText(1), QStringLiteral("125") + LegendColumnSeparator + QStringLiteral("a b"));
    // Each column is as wide as its widest entry: "125" on the left and the wider of "low" and "a
    // b" on the right.
    EXPECT_EQ(legend.TextColumnWidths(),
              (std::array<int, 2>{metrics.widths[0], std::max(metrics.widths[1], metrics.widths[2])}));

    // A handler may move everything into the second column.
    chart.OnGetLegendText = [](TCustomChart &, TLegendStyle style, int, QString &text) {
        EXPECT_EQ(style, lsValues);
        text = LegendColumnSeparator + QStringLiteral("low");
    };
    Draw();
    // With every left text empty, the left column width drops to 0.
    EXPECT_EQ(legend.TextColumnWidths(), (std::array<int, 2>{0, metrics.widths[1]}));
}

TEST_F(LegendItemsTest, EventsMoveTheBoxAndTheItems)
{
    legend.SetAlignment(laRight);
    Add(QStringLiteral("Kyr1"), clBlue);
    Draw();
    const TRect placed = legend.ShapeRect();

    // The handler receives the computed box and may move it. Here it shifts the box 100 pixels
    // left.
    chart.OnGetLegendRect = [this](TCustomChart &sender, TRect &rect) {
        EXPECT_EQ(&sender, &chart);
        rect = rect.Translated(-100, 0);
    };
    int symbolX = 0;
    int itemY = 0;
    // The handler may override item positions: xColor is where the symbol is drawn and y is the
    // item's top.
    chart.OnGetLegendPos = [&](TCustomChart &, int index, int &, int &y, int &xColor) {
        EXPECT_EQ(index, 0);
        xColor = 20;
        y = 300;
        symbolX = xColor;
        itemY = y;
    };
    const QImage picture = Draw();
    EXPECT_EQ(legend.ShapeRect(), placed.Translated(-100, 0));
    // The plot is resized to the moved box, keeping a gap of 3 percent of the starting plot width.
    EXPECT_EQ(plot.Right, placed.Left - 100 - MulDiv(3, start.Width(), 100)) << "room up to the moved box";
    const int h = Measure(*legend.Font()).lineHeight;
    EXPECT_EQ(PixelColor(picture, symbolX + 2, itemY + h / 2), clBlue) << "the symbol where the handler put it";
}

} // namespace
} // namespace kyr::test
