/*
 * Checks the legend layout after a full draw: item counts, the column and row grid, the box
 * position on each side, and the room the plot gives up. The fixture records every item index the
 * chart draws and the y it passes, through the position event. Expected sizes are rebuilt from
 * font measurements with the same formulas as the geometry helpers. The panel is assumed to be 600
 * x 400, as the TopPos and box-position figures show. DrawItems must be used instead of Draw so
 * that the lists hold only the latest drawing.
 */
#include "titles_legend_test_support.h"

#include "chart/canvas/mul_div.h"
#include "chart/series/chart_exception.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <set>

namespace kyr::test {
namespace {

// Legend layout: what each drawing computes, where the box goes and the room it takes.
class LegendLayoutTest : public TitlesLegendTest
{
protected:
    // The position event fires once per drawn item, in drawing order, so the lists show both the
    // order and which items were skipped.
    void SetUp() override
    {
        TitlesLegendTest::SetUp();
        legend.SetLegendStyle(lsSeries);
        chart.OnGetLegendPos = [this](TCustomChart &, int index, int &, int &y, int &) {
            drawn.push_back(index);
            itemY.push_back(y);
        };
    }

    // The text width of one column of these titles, with the space after each column.
    int TextWidthOf(const QStringList &titles)
    {
        const TextMetrics metrics = Measure(*legend.Font(), titles);
        // Matches TextWidth for one column: the widest title plus two spaces, minus one.
        return *std::max_element(metrics.widths.begin(), metrics.widths.end()) + 2 * metrics.spaceWidth - 1;
    }

    int LineHeight() { return Measure(*legend.Font()).lineHeight; }

    QImage DrawItems()
    {
        // Both lists are cleared first, so leftovers from an earlier draw cannot hide a missing
        // item.
        drawn.clear();
        itemY.clear();
        return Draw();
    }

    TChartLegend &legend = *chart.Legend();
    std::vector<int> drawn;
    std::vector<int> itemY;
};

TEST_F(LegendLayoutTest, OneSeriesOnTopTakesItsBoxAndAGapFromThePlot)
{
    legend.SetAlignment(laTop);
    Add(QStringLiteral("Kyr1"));
    DrawItems();

    const int textWidth = TextWidthOf({QStringLiteral("Kyr1")});
    // The symbol is 20 percent of the text width, rounded. For example, a text width of 42 gives
    // 8.4, which rounds to 8.
    const int symbolWidth = int(std::lround(textWidth * 20 / 100.0));
    EXPECT_EQ(legend.EffectiveStyle(), lsSeries);
    EXPECT_EQ(legend.ItemCount(), 1);
    EXPECT_EQ(legend.LastItemIndex(), 0);
    EXPECT_EQ(legend.TextColumnWidths()[1], 0);
    EXPECT_EQ(legend.TextColumnWidths()[0] + 2 * Measure(*legend.Font()).spaceWidth - 1, textWidth);
    EXPECT_EQ(legend.SymbolWidth(), symbolWidth);
    EXPECT_EQ(legend.ColumnCount(), 1);
    EXPECT_EQ(legend.RowCount(), 1);

    // Half the box width: text, symbol and 12 pixels of padding.
    const int half = (textWidth + symbolWidth + 12) / 2;
    const TRect box = legend.ShapeRect();
    // The box sits below the top of the plot's starting rectangle, past the frame.
    EXPECT_EQ(box.Top, start.Top + 2) << "frame width 1, and one more";
    EXPECT_EQ(box.Height(), LineHeight() + 2);
    // Centred on the plot, then moved right by the default TopPos of 10 percent of the free panel
    // width (600 less the box width).
    EXPECT_EQ(box.Left, (start.Left + start.Right) / 2 - half + int(std::lround(10 * (600 - 2 * half) / 100.0)));
    EXPECT_EQ(box.Width(), 2 * half);
    // The plot top moves below the box, past 3 pixels and a gap of 4 percent of the starting plot
    // height.
    EXPECT_EQ(plot, (TRect{start.Left, box.Bottom + 3 + MulDiv(4, start.Height(), 100), start.Right, start.Bottom}));
}

class LegendAlignmentTest : public LegendLayoutTest, public testing::WithParamInterface<TLegendAlignment>
{};

TEST_P(LegendAlignmentTest, BoxSitsOnItsSideAndTheRoomIsTaken)
{
    // The same three titles run once per side, and each side checks only the edge it takes from
    // the plot.
    const TLegendAlignment alignment = GetParam();
    legend.SetAlignment(alignment);
    const QStringList titles{QStringLiteral("Kyr1"), QStringLiteral("Kyr2 longer"), QStringLiteral("Kyr3")};
    for (const QString &title : titles)
        Add(title);
    DrawItems();

    const int textWidth = TextWidthOf(titles);
    const int h = LineHeight();
    const TRect box = legend.ShapeRect();
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    // A side box is the text plus 10, plus a symbol of 20 percent of that sum. For example, text
    // 90 gives 100 + 20 = 120.
    const int sideWidth = textWidth + 10 + int(std::lround((textWidth + 10) * 20 / 100.0));
    const int hGap = MulDiv(3, start.Width(), 100);
    const int vGap = MulDiv(4, start.Height(), 100);
    TRect expectedPlot = start;
    switch (alignment) {
    case laLeft:
    case laRight:
        EXPECT_EQ(legend.RowCount(), 3);
        EXPECT_EQ(box.Top, 40) << "TopPos 10 percent of the panel height";
        EXPECT_EQ(box.Height(), 3 * h + 2);
        EXPECT_EQ(box.Width(), sideWidth);
        // Items start one pixel below the box top, past the frame, and step by one line height.
        EXPECT_EQ(itemY, (std::vector<int>{41, 41 + h, 41 + 2 * h}));
        if (alignment == laLeft) {
            EXPECT_EQ(box.Left, start.Left + 2);
            expectedPlot.Left = box.Right + hGap;
        } else {
            // The right box is kept clear of the 3-pixel shadow and the frame.
            EXPECT_EQ(box.Right, start.Right - 3 - 2) << "shadow and frame";
            expectedPlot.Right = box.Left - hGap;
        }
        break;
    case laTop:
    case laBottom:
        EXPECT_EQ(legend.ColumnCount(), 3);
        EXPECT_EQ(legend.RowCount(), 1);
        EXPECT_EQ(box.Height(), h + 2);
        if (alignment == laTop) {
            EXPECT_EQ(box.Top, start.Top + 2);
            expectedPlot.Top = box.Bottom + 3 + vGap;
        } else {
            // The bottom box is kept clear of the shadow and the frame in the same way.
            EXPECT_EQ(box.Bottom, start.Bottom - 3 - 1 - 1) << "shadow and frame";
            expectedPlot.Bottom = box.Top - vGap;
        }
        break;
    }
    EXPECT_EQ(plot, expectedPlot);
}

// Uses the enum's registered key names, such as laLeft, as test names. This needs TLegendAlignment
// to be registered with Qt's meta-object system.
std::string AlignmentName(const testing::TestParamInfo<TLegendAlignment> &info)
{
    return QMetaEnum::fromType<TLegendAlignment>().valueToKey(info.param);
}

INSTANTIATE_TEST_SUITE_P(Sides, LegendAlignmentTest, testing::Values(laLeft, laRight, laTop, laBottom), AlignmentName);

TEST_F(LegendLayoutTest, TopItemsWrapIntoRowsWhenThePlotIsNarrow)
{
    legend.SetAlignment(laTop);
    for (const char *title : {"Kyr1", "Kyr2", "Kyr3", "Kyr4"})
        Add(QString::fromLatin1(title));
    DrawItems();
    EXPECT_EQ(legend.ColumnCount(), 4);
    EXPECT_EQ(legend.RowCount(), 1);
    EXPECT_EQ(legend.LastItemIndex(), 3);
    // Side by side: one row, each column further right.
    EXPECT_EQ(std::set<int>(itemY.begin(), itemY.end()).size(), 1u);

    // A 150-pixel chart fits fewer than four columns, so the items wrap.
    chart.resize(150, 400);
    DrawItems();
    const int columns = legend.ColumnCount();
    ASSERT_GT(columns, 0);
    ASSERT_LT(columns, 4);
    // Rows round up: for example, 4 items in 3 columns need 2 rows.
    EXPECT_EQ(legend.RowCount(), (4 + columns - 1) / columns);
    EXPECT_EQ(legend.ShapeRect().Height(), legend.RowCount() * LineHeight() + 2);
    EXPECT_EQ(drawn.size(), 4u);

    // With only one row allowed, items past the first row are dropped. The last index falls to
    // columns - 1.
    legend.SetMaxNumRows(1);
    DrawItems();
    EXPECT_EQ(legend.RowCount(), 1);
    EXPECT_EQ(legend.LastItemIndex(), columns - 1);
    EXPECT_EQ(drawn.size(), std::size_t(columns)) << "items beyond columns x rows are not shown";
}

TEST_F(LegendLayoutTest, SideLegendShowsTheRowsThatFit)
{
    legend.SetAlignment(laLeft);
    for (int i = 0; i < 40; ++i)
        Add(QStringLiteral("Series %1").arg(i));
    DrawItems();
    const int h = LineHeight();
    // From the legend's top at 40 down to the plot's bottom, less twice the frame.
    EXPECT_EQ(legend.RowCount(), (start.Bottom - 2 - 40) / h);
    // Only the leading items that fit are shown, so the last index is one below the row count.
    EXPECT_EQ(legend.LastItemIndex(), legend.RowCount() - 1);
    EXPECT_EQ(int(drawn.size()), legend.RowCount());
}

TEST_F(LegendLayoutTest, InvertedDrawsTheLastItemFirst)
{
    legend.SetAlignment(laLeft);
    legend.SetInverted(true);
    for (const char *title : {"Kyr1", "Kyr2", "Kyr3", "Kyr4"})
        Add(QString::fromLatin1(title));
    DrawItems();
    // Items are drawn from the last one back to the first.
    EXPECT_EQ(drawn, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_LT(itemY[0], itemY[3]) << "the fourth series in the top row";
}

TEST_F(LegendLayoutTest, AutoStyleListsValuesOfOneSeriesAndSeriesOfSeveral)
{
    legend.SetLegendStyle(lsAuto);
    TestLineSeries &first = AddSeries(chart, clRed, {{0, 1}, {1, 2}, {2, 3}});
    DrawItems();
    // With one series, the automatic style lists its values instead of the series, and the second
    // point's text is its value "2".
    EXPECT_EQ(legend.EffectiveStyle(), lsValues);
    EXPECT_EQ(legend.ItemCount(), 3);
    EXPECT_EQ(legend.LegendText(1), QStringLiteral("2"));

    Add(QStringLiteral("Kyr2"));
    DrawItems();
    // A second series switches the automatic style to one item per series.
    EXPECT_EQ(legend.EffectiveStyle(), lsSeries);
    EXPECT_EQ(legend.ItemCount(), 2);

    // Only one series is active now, but check boxes still make the legend list series.
    first.SetActive(false);
    legend.SetCheckBoxes(true);
    DrawItems();
    EXPECT_EQ(legend.EffectiveStyle(), lsSeries) << "check boxes list the series";
}

TEST_F(LegendLayoutTest, InactiveSeriesAreListedOnlyWithCheckBoxes)
{
    Add(QStringLiteral("Kyr1"));
    TestLineSeries &second = Add(QStringLiteral("Kyr2"));
    // A series hidden from the legend is never listed, even with check boxes on.
    Add(QStringLiteral("Kyr3")).SetShowInLegend(false);
    second.SetActive(false);
    // Without check boxes, inactive series are left out, so only Kyr1 remains.
    DrawItems();
    EXPECT_EQ(legend.ItemCount(), 1);
    EXPECT_EQ(legend.LegendText(0), QStringLiteral("Kyr1"));

    legend.SetCheckBoxes(true);
    DrawItems();
    EXPECT_EQ(legend.ItemCount(), 2);
    EXPECT_EQ(legend.LegendText(1), QStringLiteral("Kyr2"));
    // Rows of at least 17 pixels, and the items right of the check box column.
    EXPECT_EQ(legend.ShapeRect().Height(), 2 * std::max(LineHeight(), 17) + 2);
}

TEST_F(LegendLayoutTest, ItemsStartAtFirstValue)
{
    for (const char *title : {"Kyr1", "Kyr2", "Kyr3"})
        Add(QString::fromLatin1(title));
    // A negative first value throws, and the stored value stays at 0.
    try {
        legend.SetFirstValue(-1);
        ADD_FAILURE() << "accepted";
    } catch (const LegendException &error) {
        EXPECT_STREQ(error.what(), "First Legend Value must be > 0");
    }
    EXPECT_EQ(legend.FirstValue(), 0);

    legend.SetFirstValue(1);
    DrawItems();
    // Starting at 1 leaves 2 of the 3 items, while the last index still refers to series 2.
    EXPECT_EQ(legend.ItemCount(), 2);
    EXPECT_EQ(legend.LastItemIndex(), 2);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));

    // FirstValue equal to the series count leaves nothing to show. No legend is drawn and the plot
    // keeps its full size.
    legend.SetFirstValue(3);
    DrawItems();
    EXPECT_FALSE(legend.Drawn()) << "nothing to show";
    EXPECT_EQ(plot, start);
}

TEST_F(LegendLayoutTest, ChartWithoutActiveSeriesShowsNoLegend)
{
    Add(QStringLiteral("Kyr1"));
    DrawItems();
    EXPECT_TRUE(legend.Drawn());
    const TRect box = legend.ShapeRect();

    // With no active series, the legend is not drawn. The hit test also forgets the box from the
    // previous draw.
    chart.SeriesList().At(0)->SetActive(false);
    DrawItems();
    EXPECT_FALSE(legend.Drawn());
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(plot, start) << "the plot keeps all the room";
    EXPECT_EQ(legend.ItemAt(box.Left + 5, box.Top + 5), -1) << "no item where the last legend was";
}

TEST_F(LegendLayoutTest, TopPosPlacesTheBox)
{
    Add(QStringLiteral("Kyr1"));
    legend.SetAlignment(laLeft);
    // For side legends, TopPos is a percentage of the panel height: 50 percent of 400 is 200.
    legend.SetTopPos(50);
    DrawItems();
    EXPECT_EQ(legend.ShapeRect().Top, 200) << "half the panel height";

    legend.SetAlignment(laTop);
    legend.SetTopPos(0);
    DrawItems();
    const TRect box = legend.ShapeRect();
    // For a top legend, TopPos 0 puts the box centre on the plot centre.
    EXPECT_EQ(box.Left + box.Width() / 2, (start.Left + start.Right) / 2) << "centred on the plot";
}

TEST_F(LegendLayoutTest, ResizeChartOffKeepsOnlyTheGap)
{
    legend.SetAlignment(laRight);
    // With resizing off, the plot loses only the horizontal margin of 11 on the legend side, not
    // the box width.
    legend.SetResizeChart(false);
    legend.SetHorizMargin(11);
    Add(QStringLiteral("Kyr1"));
    DrawItems();
    EXPECT_EQ(plot, (TRect{start.Left, start.Top, start.Right - 11, start.Bottom}));
}

TEST_F(LegendLayoutTest, CustomPositionedLegendIsDrawnOverTheSeriesWhereItWasPut)
{
    Add(QStringLiteral("Kyr1"));
    // Setting a left or top position turns on custom positioning.
    legend.SetLeft(100);
    legend.SetTop(50);
    EXPECT_TRUE(legend.CustomPosition());
    std::vector<int> drawnBeforeSeries;
    // Runs just before the series are drawn. It captures the plot and the items drawn so far,
    // which must be none, because a custom legend is drawn after the series.
    chart.OnBeforeDrawSeries = [&](TCustomAxisPanel &sender) {
        plot = sender.PlotArea();
        drawnBeforeSeries = drawn;
    };
    DrawItems();
    EXPECT_TRUE(drawnBeforeSeries.empty());
    EXPECT_EQ(drawn, std::vector<int>{0});
    EXPECT_EQ(plot, start) << "it takes no room from the series";
    EXPECT_EQ(legend.ShapeRect().Left, 100);
    EXPECT_EQ(legend.ShapeRect().Top, 50);
}

TEST_F(LegendLayoutTest, PagedValueLegendShowsTheCurrentPage)
{
    legend.SetLegendStyle(lsValues);
    AddSeries(chart, clRed, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    // Three points per page: page 2 covers points 3 to 5, and the legend follows the page by
    // moving FirstValue.
    chart.SetMaxPointsPerPage(3);
    chart.SetPage(2);
    DrawItems();
    EXPECT_EQ(legend.FirstValue(), 3);
    EXPECT_EQ(legend.ItemCount(), 3);
    EXPECT_EQ(drawn, (std::vector<int>{3, 4, 5}));

    chart.SetPage(3);
    DrawItems();
    // The last page holds only the seventh point.
    EXPECT_EQ(drawn, std::vector<int>{6});

    // Once the legend stops following the page, a first value of 0 lists all seven points.
    legend.SetCurrentPage(false);
    legend.SetFirstValue(0);
    DrawItems();
    EXPECT_EQ(legend.ItemCount(), 7);
}

TEST_F(LegendLayoutTest, LongValueLegendTakesOnlyTheTextsItCanShow)
{
    legend.SetAlignment(laTop);
    legend.SetLegendStyle(lsValues);
    legend.SetMaxNumRows(2);
    TestLineSeries &series = AddSeries(chart, clRed);
    // 20000 points, but a two-row top legend can show only 2 x columns of them.
    for (int i = 0; i < 20000; ++i)
        series.AddPoint(i, i % 100);
    int texts = 0;
    // Counts how many item texts are requested, to show that texts are built only for the items
    // that can be shown.
    chart.OnGetLegendText = [&](TCustomChart &, TLegendStyle, int, QString &) { ++texts; };
    DrawItems();
    EXPECT_EQ(legend.ItemCount(), 20000);
    EXPECT_EQ(legend.RowCount(), 2);
    EXPECT_EQ(int(drawn.size()), 2 * legend.ColumnCount());
    EXPECT_LT(texts, 1000) << "not one text per point";
}

} // namespace
} // namespace kyr::test
