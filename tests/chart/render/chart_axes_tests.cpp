// The chart's axes inside its picture: the room they take after titles and legend, where they
// draw, and the chart's events and paging reaching them.
#include "render_test_support.h"

#include "chart/series/fast_line_series.h"

#include <gtest/gtest.h>

#include <QString>

namespace kyr::test {
namespace {

// A titled chart with a fast line of ten points from (0, 0) to (9, 9), and the plot area the
// series were drawn into.
class ChartAxesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 500, 300);
        chart.SetBevelOuter(bvNone);
        chart.SetColor(clWhite);
        chart.Title()->SetText({QStringLiteral("Axes")});
        line = new TFastLineSeries;
        line->SetSeriesColor(clRed);
        line->SetParentChart(&chart);
        for (int i = 0; i < 10; ++i)
            line->AddPoint(i, i);
        chart.OnBeforeDrawSeries = [this](TCustomAxisPanel &sender) { seriesPlot = sender.PlotArea(); };
    }

    QImage Picture() { return chart.RenderToBitmap(clWhite, chart.GetPanelRect()); }

    TChart chart;
    TFastLineSeries *line = nullptr;
    TRect seriesPlot;
};

TEST_F(ChartAxesTest, BottomAndLeftAxesTakeTheirRoomFromWhatTitleAndLegendLeft)
{
    chart.SetAxisVisible(false);
    Picture();
    const TRect withoutAxes = seriesPlot;
    chart.SetAxisVisible(true);
    Picture();
    const TRect plot = seriesPlot;

    // Only the bottom and the left axis are drawn against; the top and right edges stay.
    EXPECT_EQ(plot.Top, withoutAxes.Top);
    EXPECT_EQ(plot.Right, withoutAxes.Right);
    const TChartAxis &bottom = *chart.BottomAxis();
    const TChartAxis &left = *chart.LeftAxis();
    EXPECT_LT(plot.Bottom, withoutAxes.Bottom);
    EXPECT_GT(plot.Left, withoutAxes.Left);

    // The label bands lie beyond the tick space of the final plot area.
    EXPECT_EQ(bottom.AxisLinePos(), plot.Bottom);
    EXPECT_EQ(bottom.LabelsPos(), plot.Bottom + bottom.TickSpace());
    EXPECT_EQ(left.AxisLinePos(), plot.Left);
    EXPECT_EQ(left.LabelsPos(), plot.Left - left.TickSpace());
    EXPECT_GE(left.LabelsPos() - withoutAxes.Left, left.TickSpace()) << "room for the labels";

    // The scales span the final plot area, which the series used.
    EXPECT_EQ(std::pair(bottom.PixelStart(), bottom.PixelEnd()), std::pair(plot.Left, plot.Right));
    EXPECT_EQ(std::pair(left.PixelStart(), left.PixelEnd()), std::pair(plot.Top, plot.Bottom));
    EXPECT_EQ(line->PixelX(0), plot.Left);
    EXPECT_EQ(line->PixelY(0), plot.Bottom);
    EXPECT_EQ(line->PixelY(9), plot.Top);
}

TEST_F(ChartAxesTest, AxesDrawTheirLinesTicksGridAndLabels)
{
    const QImage picture = Picture();
    const TRect plot = seriesPlot;
    const TChartAxis &bottom = *chart.BottomAxis();
    const TChartAxis &left = *chart.LeftAxis();
    ASSERT_GE(bottom.TickPositions().Count(), 3);
    ASSERT_GE(left.TickPositions().Count(), 3);

    // Between two minor ticks, which are drawn over the axis line.
    EXPECT_EQ(PixelColor(picture, bottom.ValueToPixel(4.1), plot.Bottom), clBlack) << "bottom axis line";
    EXPECT_EQ(PixelColor(picture, plot.Left - 1, left.ValueToPixel(4.1)), clBlack) << "left axis line";
    for (int x : bottom.TickPositions()) {
        SCOPED_TRACE(x);
        EXPECT_EQ(PixelColor(picture, x, plot.Bottom + 3), clGray) << "tick";
        if (x <= plot.Left || x >= plot.Right)
            continue;
        int gridPixels = 0;
        for (int y = plot.Top + 1; y < plot.Bottom; ++y)
            gridPixels += PixelColor(picture, x, y) == clGray;
        EXPECT_GT(gridPixels, plot.Height() / 4) << "dotted grid line";
    }
    for (int y : left.TickPositions())
        EXPECT_EQ(PixelColor(picture, plot.Left - 4, y), clGray) << "tick at " << y;

    // Label texts below the ticks and left of them.
    const auto darkPixelsIn = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += qGray(picture.pixel(x, y)) < 100;
        return count;
    };
    EXPECT_GT(darkPixelsIn(plot.Left, bottom.LabelsPos(), plot.Right, picture.height()), 0);
    EXPECT_GT(darkPixelsIn(0, plot.Top, left.LabelsPos(), plot.Bottom), 0);
}

TEST_F(ChartAxesTest, SeriesFollowTheAxesScale)
{
    chart.BottomAxis()->SetRange(0, 18);
    chart.LeftAxis()->SetRange(-9, 9);
    const QImage picture = Picture();
    // The line ends in the middle of the plot.
    const QPoint end{chart.BottomAxis()->ValueToPixel(9), chart.LeftAxis()->ValueToPixel(9)};
    EXPECT_EQ(end, QPoint((seriesPlot.Left + seriesPlot.Right) / 2, seriesPlot.Top));
    const QPoint middle{chart.BottomAxis()->ValueToPixel(4), chart.LeftAxis()->ValueToPixel(4)};
    EXPECT_TRUE(HasColorNear(picture, middle, clRed));
    EXPECT_EQ(PixelColor(picture, seriesPlot.Right - 2, middle.y()), clWhite);
}

TEST_F(ChartAxesTest, GridInFrontOfTheSeriesWhenAxesAreNotBehind)
{
    // A thick flat line through a grid line of the bottom axis.
    chart.LeftAxis()->SetRange(-1, 1);
    line->ClearPoints();
    line->AddPoint(0, 0);
    line->AddPoint(9, 0);
    line->LinePen()->SetWidth(4);
    const auto crossing = [this](bool axesBehind) {
        chart.SetAxisBehind(axesBehind);
        const QImage picture = Picture();
        const TChartAxis &bottom = *chart.BottomAxis();
        const int x = bottom.TickPositions()[1];
        const int y = chart.LeftAxis()->ValueToPixel(0);
        int gray = 0;
        for (int row = y - 1; row <= y + 1; ++row)
            gray += PixelColor(picture, x, row) == clGray;
        return gray;
    };
    EXPECT_EQ(crossing(true), 0);
    EXPECT_GT(crossing(false), 0);
}

TEST_F(ChartAxesTest, LabelEventOfTheChartChangesTheTexts)
{
    const auto labelInk = [this] {
        const QImage picture = Picture();
        int count = 0;
        for (int y = seriesPlot.Top; y < seriesPlot.Bottom; ++y)
            for (int x = 0; x < chart.LeftAxis()->LabelsPos(); ++x)
                count += qGray(picture.pixel(x, y)) < 100;
        return count;
    };
    const int plainInk = labelInk();
    int asked = 0;
    chart.OnGetAxisLabel = [&](const TChartAxis &sender, TChartSeries *series, int valueIndex, QString &text) {
        if (&sender == chart.LeftAxis() && !series && valueIndex == -1) {
            ++asked;
            text = QStringLiteral("8888");
        }
    };
    EXPECT_GT(labelInk(), plainInk);
    EXPECT_GT(asked, 0);
}

TEST_F(ChartAxesTest, CustomLabelValuesComeFromTheChart)
{
    chart.OnGetNextAxisLabel = [this](const TChartAxis &sender, int index, double &value, bool &stop) {
        if (&sender != chart.BottomAxis())
            return;
        stop = index >= 2;
        value = index * 4.5;
    };
    Picture();
    const TChartAxis &bottom = *chart.BottomAxis();
    ASSERT_EQ(bottom.TickPositions().Count(), 2);
    EXPECT_EQ(bottom.TickPositions()[0], bottom.ValueToPixel(0));
    EXPECT_EQ(bottom.TickPositions()[1], bottom.ValueToPixel(4.5));
}

TEST_F(ChartAxesTest, PagedChartShowsTheRangeOfItsPage)
{
    chart.SetMaxPointsPerPage(4);
    chart.SetPage(2);
    Picture();
    EXPECT_EQ(chart.BottomAxis()->RangeMin(), 4);
    EXPECT_EQ(chart.BottomAxis()->RangeMax(), 7);
    // The values axis still takes every point.
    EXPECT_EQ(chart.LeftAxis()->RangeMax(), 9);
}

TEST_F(ChartAxesTest, WallsIn3DTakeRoomBesideTheirAxes)
{
    const auto plotWithWalls = [this](int leftSize, int bottomSize) {
        chart.LeftWall()->SetSize(leftSize);
        chart.BottomWall()->SetSize(bottomSize);
        Picture();
        return seriesPlot;
    };
    chart.SetView3D(true);
    const TRect thin = plotWithWalls(0, 0);
    const TRect thick = plotWithWalls(6, 9);
    EXPECT_EQ(thick.Left - thin.Left, 6);
    EXPECT_EQ(thin.Bottom - thick.Bottom, 9);
    EXPECT_EQ(chart.WallSizeOf(*chart.TopAxis()), 0);

    // Without the 3D walls they take no room.
    chart.SetView3DWalls(false);
    EXPECT_EQ(plotWithWalls(6, 9), thin);
    chart.SetView3DWalls(true);
    chart.SetView3D(false);
    EXPECT_EQ(chart.WallSizeOf(*chart.LeftAxis()), 0);
}

} // namespace
} // namespace kyr::test
