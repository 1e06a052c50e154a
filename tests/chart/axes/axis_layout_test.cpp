// The room axes take from the plot area, where their line, labels and title go, and their
// click rectangles.
#include "fake_axis_chart.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

class AxisLayoutTest : public testing::Test
{
protected:
    int LineHeight(const TChartFont &font)
    {
        // Both helpers change the canvas' current font before measuring, which any later
        // measurement inherits.
        chart.canvas.UseFont(font);
        return chart.canvas.FontLineHeight();
    }

    int TextWidth(const TChartFont &font, const QString &text)
    {
        chart.canvas.UseFont(font);
        return chart.canvas.MeasureTextWidth(text);
    }

    FakeAxisChart chart; // plot area (100, 50, 500, 350)
    TChartAxis &bottom = chart.axes.Bottom();
    TChartAxis &left = chart.axes.Left();
};

TEST_F(AxisLayoutTest, TickSpaceHoldsTheLineAndTheLongerTicks)
{
    const struct
    {
        const char *name;
        bool axisLine;
        bool ticks;
        int minorLength;
        int space;
    } cases[] = {
        {"defaults", true, true, 2, 7},           {"no axis line", false, true, 2, 4}, {"no ticks", true, false, 2, 3},
        {"long minor ticks", true, true, 10, 10}, {"nothing", false, false, 0, 0},
    };
    // The axis keeps its settings between cases, and each case sets all three. The cases show 7
    // for the defaults, and 10 once the minor ticks outgrow that.
    for (const auto &c : cases) {
        left.Axis()->SetVisible(c.axisLine);
        left.Ticks()->SetVisible(c.ticks);
        left.SetMinorTickLength(c.minorLength);
        EXPECT_EQ(left.TickSpace(), c.space) << c.name;
    }
}

TEST_F(AxisLayoutTest, BottomAndLeftAxisTakeTheirRoomInTheChartsOrder)
{
    chart.AddSeries({{0, -0.5}, {10, 2.5}});
    bottom.SetLabelsMultiLine(true); // two-line labels still reserve one line
    bottom.SetDateTimeFormat(QStringLiteral("hh:mm:ss M/d/yy"));
    chart.list.At(0)->XValues()->SetDateTime(true);
    left.SetRange(-0.5, 2.5);
    // The label step must be known before the left labels are measured, because their width comes
    // from the range ends rounded to the step.
    left.SetIncrement(0.02); // 300 pixels take 15 labels: the step is 0.2
    left.Title()->SetCaption(QStringLiteral("Voltage (V)"));
    left.Title()->Font()->SetStyle(fsBold);
    left.Title()->Font()->SetSize(12);
    chart.Layout();

    const int labelLine = LineHeight(*bottom.LabelsFont());
    const int titleLine = LineHeight(*left.Title()->Font());
    // The bottom axis is laid out first. It takes one label line plus 7 pixels of tick space from
    // the plot's bottom edge.
    EXPECT_EQ(bottom.LabelsPos(), 350 - labelLine) << "the top of the label band";
    EXPECT_EQ(chart.plotArea.Bottom, 350 - labelLine - 7);

    // Left side, outwards to inwards: the title's line height from 100, then the labels' width,
    // then the 7 pixels of tick space.
    EXPECT_EQ(left.TitlePos(), 100 + titleLine);
    // The widest of the range's ends rounded to the step (-0.4 and 2.4), with a blank.
    const int labelsWidth = TextWidth(*left.LabelsFont(), QStringLiteral("-0.4")) + TextWidth(*left.LabelsFont(), " ");
    EXPECT_EQ(left.LabelsPos(), 100 + titleLine + labelsWidth);
    EXPECT_EQ(chart.plotArea.Left, left.LabelsPos() + 7);
    EXPECT_EQ(chart.plotArea.Top, 50) << "top and right axes are not shown";
    EXPECT_EQ(chart.plotArea.Right, 500);

    // The axes run along the final plot area, their lines on its edges.
    EXPECT_EQ(bottom.PixelStart(), chart.plotArea.Left);
    EXPECT_EQ(left.PixelEnd(), chart.plotArea.Bottom);
    // The axis line positions are checked after a draw.
    chart.DrawAxes(600, 400);
    EXPECT_EQ(bottom.AxisLinePos(), chart.plotArea.Bottom);
    EXPECT_EQ(left.AxisLinePos(), chart.plotArea.Left);
}

TEST_F(AxisLayoutTest, FixedSizesReplaceTheMeasuredOnes)
{
    chart.AddSeries({{0, 0}, {10, 10}});
    left.Title()->SetCaption(QStringLiteral("Activity"));
    left.SetTitleSize(30);
    left.SetLabelsSize(25);
    bottom.SetLabels(false);
    chart.Layout();
    // A fixed title size 30 gives TitlePos 100 + 30. Labels size 25 gives LabelsPos 155, and the
    // tick space gives plotArea.Left 155 + 7 = 162.
    EXPECT_EQ(left.TitlePos(), 130);
    EXPECT_EQ(left.LabelsPos(), 155);
    EXPECT_EQ(chart.plotArea.Left, 162);
    // With no bottom labels the plot keeps 350 - 7 = 343.
    EXPECT_EQ(chart.plotArea.Bottom, 343) << "no labels: only the ticks' room";
}

TEST_F(AxisLayoutTest, AxisWithoutLabelsOrTitleTakesOnlyTheTicksRoom)
{
    chart.AddSeries({{0, 0}, {10, 10}});
    left.Title()->SetCaption(QStringLiteral("Hidden"));
    left.Title()->SetVisible(false);
    left.SetLabels(false);
    chart.Layout();
    // With no title and no labels, only the 7 pixels of tick space are taken.
    EXPECT_EQ(chart.plotArea.Left, 107);
}

TEST_F(AxisLayoutTest, PositionPercentMovesLineLabelsAndTitleIntoThePlot)
{
    chart.AddSeries({{0, 0}, {10, 10}});
    left.Title()->SetCaption(QStringLiteral("Activity"));
    left.SetTitleSize(20);
    left.SetLabelsSize(30);
    left.SetPositionPercent(50);
    bottom.SetLabelsSize(20);
    chart.Layout();
    // The room stays at the left: 20 + 30 + 7.
    EXPECT_EQ(chart.plotArea.Left, 157);
    const int shift = (500 - 157) / 2 + 1; // 171.5 rounds to the even 172
    // Title at 100 + 20, labels at 100 + 20 + 30, both moved right by the shift.
    EXPECT_EQ(left.TitlePos(), 120 + shift);
    EXPECT_EQ(left.LabelsPos(), 150 + shift);
    chart.DrawAxes(600, 400);
    EXPECT_EQ(left.AxisLinePos(), 157 + shift);

    bottom.SetPositionPercent(10); // up, by a tenth of the plot height
    // Layout shrank the plot area, so it is reset before laying out again.
    chart.plotArea = {100, 50, 500, 350};
    chart.Layout();
    chart.DrawAxes(600, 400);
    // 300 pixels minus the bottom axis' 20 + 7 leave 273. Ten percent of 273, rounded, is 27.
    EXPECT_EQ(chart.plotArea.Height(), 273);
    EXPECT_EQ(bottom.AxisLinePos(), chart.plotArea.Bottom - 27);
}

TEST_F(AxisLayoutTest, CustomAxisNotesItsPlaceWithoutTakingRoom)
{
    chart.AddSeries({{0, 0}, {10, 10}});
    TChartAxis &custom = chart.axes.AddCustomAxis();
    chart.list.At(0)->SetCustomVertAxis(&custom);
    custom.SetLabelsSize(30);
    custom.SetPositionPercent(25);
    const TRect before = chart.plotArea;
    TRect rect = before;
    // A custom axis keeps the rectangle as it is, but still records its positions.
    custom.ReserveSpace(rect, false);
    EXPECT_EQ(rect, before);
    // The line is 25 percent across the 100 .. 500 plot, at 200. The labels end 7 pixels before
    // it, at 193, and start 30 pixels earlier, at 163. With no caption, that is also TitlePos.
    EXPECT_EQ(custom.AxisLinePos(), 200);
    EXPECT_EQ(custom.LabelsPos(), 193);
    EXPECT_EQ(custom.TitlePos(), 163);
}

TEST_F(AxisLayoutTest, HitTestCoversTheLabelsAndTheLineWithItsMargin)
{
    chart.AddSeries({{0, 0}, {10, 10}});
    chart.plotArea = {10, 50, 500, 350};
    left.SetLabelsSize(30);
    chart.Layout();
    chart.DrawAxes(600, 400);
    ASSERT_EQ(left.LabelsPos(), 40);
    ASSERT_EQ(left.AxisLinePos(), 47);
    const int y = (left.PixelStart() + left.PixelEnd()) / 2;
    for (int x = 35; x <= 55; ++x)
        EXPECT_EQ(left.HitTest(x, y), x >= 40 && x <= 49) << x;
    EXPECT_FALSE(left.HitTest(45, left.PixelStart() - 1));
    // Along the axis, PixelStart is inside the hit area and PixelEnd is outside it.
    EXPECT_TRUE(left.HitTest(45, left.PixelStart()));
    EXPECT_FALSE(left.HitTest(45, left.PixelEnd()));

    // The bottom axis' band runs from the line's margin to the labels.
    EXPECT_EQ(bottom.ClickRect(),
              (TRect{bottom.PixelStart(), bottom.AxisLinePos() - 3, bottom.PixelEnd(), bottom.LabelsPos()}));
    chart.axes.Top().SetLabelsSize(10);
    EXPECT_FALSE(chart.axes.Top().HitTest(300, 45)) << "the top axis is not shown";
}

TEST_F(AxisLayoutTest, LabelWidthsAreMeasuredWithoutTheLabelEvent)
{
    chart.AddSeries({{0, 0}, {10, 1234.5}});
    int calls = 0;
    // Any call to the event would make every label this long, so the measured width shows whether
    // the event was used.
    chart.onGetAxisLabel = [&](const TChartAxis &, TChartSeries *, int, QString &text) {
        ++calls;
        text = QStringLiteral("a very long label text");
    };
    chart.axes.ComputeRanges();
    chart.canvas.UseFont(*left.LabelsFont());
    const int width = left.ValueLabelsWidth();
    EXPECT_EQ(calls, 0);
    // The top end, 1234.5, is rounded down to the step and measured as "1,234", plus one blank for
    // the gap.
    EXPECT_EQ(width, TextWidth(*left.LabelsFont(), QStringLiteral("1,234")) + TextWidth(*left.LabelsFont(), " "))
        << "RoundFirstLabel: the top end rounded down to the step";
    // LabelText raises the event again, which the call counter confirms.
    EXPECT_GT(left.LabelText(1), QStringLiteral("a"));
    EXPECT_EQ(calls, 1) << "the event is back";
}

} // namespace
} // namespace kyr::test
