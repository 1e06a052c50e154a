#include "app/window/monitor_charts.h"
#include "chart/canvas/color.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

TColor PixelColor(const QImage &image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// The window's charts in their designed look: a bold black title, a series legend above the plot,
// fast lines two pixels wide, and the back wall's frame around the plot.
class MonitorChartLookTest : public testing::Test
{
protected:
    void SetUp() override
    {
        chart.resize(1121, 569);
        ApplyMonitorChartLook(chart);
        chart.OnBeforeDrawChart = [this](TCustomAxisPanel &sender) { start = sender.PlotArea(); };
    }

    // A hundred seconds of readings in each line.
    void FillLines()
    {
        for (int line = 0; line < chart.SeriesList().Count(); ++line)
            for (int i = 0; i < 100; ++i)
                chart.SeriesList().At(line)->AddPoint(45000 + i / 86400.0, 1 + (i % 7) / 10.0);
    }

    TChart chart;
    TRect start;
};

TEST_F(MonitorChartLookTest, VoltageChartShowsFourItemsBelowItsTitle)
{
    DesignVoltageChart(chart);
    FillLines();
    const TColor colors[] = {clRed, clLime, 64, clBlue};
    const char *titles[] = {"Kyr1", "Kyr2", "Kyr3", "Kyr4"};
    const QImage picture = chart.RenderToBitmap(clWhite, chart.GetPanelRect());

    const TChartLegend &legend = *chart.Legend();
    const TRect titleBox = chart.Title()->ShapeRect();
    const TRect box = legend.ShapeRect();
    EXPECT_EQ(titleBox.Top, start.Top);
    EXPECT_EQ(box.Top, titleBox.Bottom + 6 + 2) << "the legend takes its room after the title";
    EXPECT_EQ(legend.ColumnCount(), 4);
    EXPECT_EQ(legend.RowCount(), 1);
    EXPECT_GT(box.Left, (start.Left + start.Right) / 2 - box.Width() / 2) << "right of the centre";

    // Each item's symbol is its series' line, left to right in list order.
    const int step = (box.Width() - 6) / 4;
    for (int i = 0; i < 4; ++i) {
        const int x = box.Left + 6 + i * step + legend.SymbolWidth() / 2;
        bool found = false;
        for (int y = box.Top; y < box.Bottom && !found; ++y)
            found = PixelColor(picture, x, y) == colors[i];
        EXPECT_TRUE(found) << titles[i];
    }

    const TRect plot = chart.PlotArea();
    EXPECT_GT(plot.Top, box.Bottom + 3);
    EXPECT_EQ(PixelColor(picture, plot.Right, (plot.Top + plot.Bottom) / 2), clBlack) << "framed plot";
    EXPECT_EQ(PixelColor(picture, (plot.Left + plot.Right) / 2, plot.Top), clBlack);
}

TEST_F(MonitorChartLookTest, ActivityChartShowsItsOneSeries)
{
    chart.resize(1113, 553);
    DesignActivityChart(chart, 2);
    FillLines();
    chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    EXPECT_EQ(chart.Legend()->ItemCount(), 1);
    EXPECT_EQ(chart.Legend()->LegendText(0), QStringLiteral("Kyr2"));
    EXPECT_TRUE(chart.Legend()->Drawn());
}

} // namespace
} // namespace kyr::test
