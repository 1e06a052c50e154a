// Axis drawing: line, ticks, grid, minor marks and label placement, checked on the pixels.
#include "fake_axis_chart.h"

#include "platform/date_time.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace kyr::test {
namespace {

// Converts Qt's pixel colour to the chart's colour type, so the tests can compare against chart
// constants such as clRed and clGray.
TColor PixelAt(const QImage &image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// The columns of row y, between x0 and x1 (exclusive), that have the colour.
std::vector<int> ColumnsOf(const QImage &image, int y, int x0, int x1, TColor color)
{
    // Scans from left to right, so the result is ascending and can be compared directly with
    // sorted expected vectors. It is empty when x0 >= x1 or when no pixel matches.
    std::vector<int> columns;
    for (int x = x0; x < x1; ++x)
        if (PixelAt(image, x, y) == color)
            columns.push_back(x);
    return columns;
}

// The smallest rectangle holding every non-white pixel of `area` (QRect: inclusive edges).
QRect InkIn(const QImage &image, const QRect &area)
{
    // Starts as a null QRect and grows by uniting 1x1 rectangles. It stays null when the whole
    // area is white, and the tests read isNull() as "nothing was drawn there".
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) != clWhite)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A bottom axis from -0.5 to 4.5 over x = 100 .. 500 (80 pixels a unit): labels 4 .. 0 at
// x = 460, 380, 300, 220, 140, and a red grid. The left axis is hidden.
class AxisDrawingTest : public testing::Test
{
protected:
    // The series spans -0.5 .. 4.5 and so sets the bottom range. The left axis and its grid are
    // hidden, so the only red in the plot rows comes from the bottom grid. A fixed labels size of
    // 20 makes the layout independent of the measured label font.
    AxisDrawingTest()
    {
        chart.AddSeries({{-0.5, 0}, {4.5, 10}});
        left.SetVisible(false);
        left.Grid()->SetVisible(false);
        bottom.Grid()->SetStyle(psSolid);
        bottom.Grid()->SetColor(clRed);
        bottom.SetLabelsSize(20);
    }

    // Layout shrinks plotArea to make room for the axes. The rectangle is therefore reset on every
    // call, so repeated draws within one test all start from the same 100, 50, 500, 350 area.
    QImage Draw()
    {
        chart.plotArea = {100, 50, 500, 350};
        chart.Layout();
        return chart.DrawAxes(600, 400);
    }

    // A row across the plot area, clear of the left axis' ticks and labels.
    static constexpr int PlotRow = 201;

    FakeAxisChart chart;
    // These references are bound in declaration order, so they rely on chart being declared before
    // them.
    TChartAxis &bottom = chart.axes.Bottom();
    TChartAxis &left = chart.axes.Left();
};

TEST_F(AxisDrawingTest, TicksHangFromTheAxisLine)
{
    left.SetVisible(true);
    left.SetLabelsSize(20);
    const QImage image = Draw();
    const int line = bottom.AxisLinePos();
    ASSERT_EQ(line, chart.plotArea.Bottom);
    // There is one tick per label, 0 .. 4.
    ASSERT_EQ(bottom.TickPositions().Count(), 5);
    // A line two pixels wide (the grid lines cross its upper row).
    const std::vector<int> gridColumns = ColumnsOf(image, line - 1, 0, 600, clRed);
    // Across the axis length, each pixel of the line's upper row is either black line or red grid,
    // so the two counts add up to PixelSize. The grid columns are counted over the full image
    // width.
    EXPECT_EQ(ColumnsOf(image, line - 1, bottom.PixelStart(), bottom.PixelEnd(), clBlack).size() + gridColumns.size(),
              std::size_t(bottom.PixelSize()));
    // Each outer tick runs from the line's black lower row through four gray pixels below it. The
    // fifth pixel below the line is white, so the tick is four pixels long.
    for (int p : bottom.TickPositions()) {
        EXPECT_EQ(PixelAt(image, p, line), clBlack);
        for (int y = line + 1; y <= line + 4; ++y)
            EXPECT_EQ(PixelAt(image, p, y), clGray) << p << "," << y;
        EXPECT_EQ(PixelAt(image, p, line + 5), clWhite) << p;
    }
    // The left axis' ticks grow leftwards, from axisX - 1 to axisX - 4.
    const int axisX = left.AxisLinePos();
    for (int p : left.TickPositions()) {
        // Only ticks strictly inside the axis are checked here.
        if (p == left.PixelStart() || p == left.PixelEnd())
            continue;
        for (int x = axisX - 4; x <= axisX - 1; ++x)
            EXPECT_EQ(PixelAt(image, x, p), clGray) << x << "," << p;
        EXPECT_EQ(PixelAt(image, axisX - 5, p), clWhite) << p;
    }
}

TEST_F(AxisDrawingTest, GridLinesAtTheLabelsOrHalfwayBetweenThem)
{
    QImage image = Draw();
    // The grid lines lie on the label columns from the fixture: 140 + 80 * k for k = 0 .. 4.
    EXPECT_EQ(ColumnsOf(image, PlotRow, 100, 500, clRed), (std::vector{140, 220, 300, 380, 460}));
    EXPECT_EQ(PixelAt(image, 140, chart.plotArea.Top), clWhite) << "one pixel below the frame line";
    EXPECT_EQ(PixelAt(image, 140, chart.plotArea.Top + 1), clRed);

    // With a centred grid, the lines lie midway between neighbouring labels, for example (140 +
    // 220) / 2 = 180. This gives four lines between five labels and none outside the outermost
    // labels.
    bottom.SetGridCentered(true);
    image = Draw();
    EXPECT_EQ(ColumnsOf(image, PlotRow, 100, 500, clRed), (std::vector{180, 260, 340, 420}));
}

TEST_F(AxisDrawingTest, LabelsAtTheAxisEndsGetTicksButNoGridLines)
{
    // The fixture's series is replaced by one spanning 0 .. 4, so labels 0 and 4 fall exactly on
    // the axis ends at 100 and 500.
    chart.list.At(0)->ClearPoints();
    chart.AddSeries({{0, 0}, {4, 10}});
    const QImage image = Draw();
    ASSERT_EQ(bottom.PixelStart(), 100);
    ASSERT_EQ(bottom.PixelEnd(), 500);
    // The scan is widened to 99 .. 501 so that grid lines at the ends would be caught. Only the
    // three inner labels get one.
    EXPECT_EQ(ColumnsOf(image, PlotRow, 99, 502, clRed), (std::vector{200, 300, 400}));
    // A tick is still drawn at each end label.
    EXPECT_EQ(PixelAt(image, 100, bottom.AxisLinePos() + 2), clGray);
    EXPECT_EQ(PixelAt(image, 500, bottom.AxisLinePos() + 2), clGray);
}

TEST_F(AxisDrawingTest, TickOnLabelsOnlyAgainstLabels)
{
    // tickOnLabelsOnly with no labels is the only combination that leaves no ticks. Grid lines
    // follow the ticks.
    const struct
    {
        bool tickOnLabelsOnly;
        bool labels;
        int ticks;
        bool texts;
    } cases[] = {{true, true, 5, true}, {true, false, 0, false}, {false, false, 5, false}, {false, true, 5, true}};
    // The fixture keeps its state between iterations. Each case sets both flags, so the cases do
    // not depend on their order.
    for (const auto &c : cases) {
        bottom.SetTickOnLabelsOnly(c.tickOnLabelsOnly);
        bottom.SetLabels(c.labels);
        const QImage image = Draw();
        const int gridLines = c.ticks == 0 ? 0 : 5;
        EXPECT_EQ(bottom.TickPositions().Count(), c.ticks) << c.tickOnLabelsOnly << c.labels;
        EXPECT_EQ(int(ColumnsOf(image, PlotRow, 100, 500, clRed).size()), gridLines) << c.tickOnLabelsOnly << c.labels;
        const int line = bottom.AxisLinePos();
        // 220 is one of the label columns, and line + 3 lies inside the four-pixel tick.
        EXPECT_EQ(PixelAt(image, 220, line + 3) == clGray, c.ticks > 0) << c.tickOnLabelsOnly << c.labels;
        // This band lies just below the ticks and spans the labels' columns. Any ink inside it
        // means the label texts were drawn.
        const QRect band(100, line + 8, 420, 30);
        EXPECT_EQ(!InkIn(image, band).isNull(), c.texts) << c.tickOnLabelsOnly << c.labels;
    }
}

TEST_F(AxisDrawingTest, MinorMarksQuarterEveryIntervalAndContinueBeyondTheLabels)
{
    bottom.MinorTicks()->SetColor(clBlue);
    bottom.MinorGrid()->SetVisible(true);
    bottom.MinorGrid()->SetColor(clLime);
    const QImage image = Draw();
    // Each 80-pixel interval gets three minor marks at 20-pixel quarters, for example 160, 180 and
    // 200 between 140 and 220. Outside the labels only 120 and 480 appear.
    const std::vector<int> minor{120, 160, 180, 200, 240, 260, 280, 320, 340, 360, 400, 420, 440, 480};
    const int line = bottom.AxisLinePos();
    // Minor ticks cover the two rows below the line.
    EXPECT_EQ(ColumnsOf(image, line + 1, 100, 500, clBlue), minor);
    EXPECT_EQ(ColumnsOf(image, line + 2, 100, 500, clBlue), minor);
    EXPECT_TRUE(ColumnsOf(image, line + 3, 100, 500, clBlue).empty()) << "two pixels long";
    // The minor grid lines run on the same columns as the minor ticks.
    EXPECT_EQ(ColumnsOf(image, PlotRow, 100, 500, clLime), minor);
}

TEST_F(AxisDrawingTest, InnerTicksReachIntoThePlot)
{
    // The inner ticks are drawn in blue so they can be told apart from the black axis line and the
    // red grid.
    bottom.TicksInner()->SetColor(clBlue);
    bottom.SetTickInnerLength(3);
    const QImage image = Draw();
    const int line = bottom.AxisLinePos();
    // The three rows above the line hold the inner ticks on the label columns. The row at line - 4
    // must already be empty.
    for (int y = line - 3; y <= line - 1; ++y)
        EXPECT_EQ(ColumnsOf(image, y, 100, 500, clBlue), (std::vector{140, 220, 300, 380, 460})) << y;
    EXPECT_TRUE(ColumnsOf(image, line - 4, 100, 500, clBlue).empty());
}

TEST_F(AxisDrawingTest, TickListHoldsAtMostTwoThousandPositions)
{
    // With labels off and tickOnLabelsOnly false, every label position still gets a tick even
    // though no text is drawn.
    bottom.SetTickOnLabelsOnly(false);
    bottom.SetLabels(false);
    // The handler never sets stop. Values 0.001 apart across the -0.5 .. 4.5 range give thousands
    // of positions, more than the tick list holds.
    chart.onGetNextAxisLabel = [](const TChartAxis &, int index, double &value, bool &stop) {
        value = index * 0.001;
        stop = false;
    };
    Draw();
    EXPECT_EQ(bottom.TickPositions().Count(), TTickList::Capacity);

    // The handler is cleared so that the default label loop runs again.
    chart.onGetNextAxisLabel = nullptr;
    TChartSeries &series = *chart.list.At(0);
    series.ClearPoints();
    // 2500 points that each carry a text make the bottom axis label the points (talText). That is
    // again more positions than the list's capacity.
    for (int i = 0; i < 2500; ++i)
        series.AddPoint(i * 0.001, 1, QStringLiteral("p"));
    Draw();
    EXPECT_EQ(bottom.EffectiveLabelStyle(), talText);
    EXPECT_EQ(bottom.TickPositions().Count(), TTickList::Capacity);
}

// The monitor charts' axes: two-line date-time labels at the bottom, a bold title read upwards
// at the left.
TEST(MonitorChartAxesTest, LabelsAndTitleSitOnTheirBands)
{
    FakeAxisChart chart;
    TChartAxis &bottom = chart.axes.Bottom();
    TChartAxis &left = chart.axes.Left();
    // Date-time values are counted in days, so adding second / 86400.0 moves by that many seconds.
    const double start = CombineDateTime(EncodeDate(2026, 3, 7), EncodeTime(13, 0, 0, 0));
    TChartSeries &series = chart.AddSeries();
    series.XValues()->SetDateTime(true);
    // One point every 60 seconds for an hour gives 61 points.
    for (int second = 0; second <= 3600; second += 60)
        series.AddPoint(start + second / 86400.0, 1);
    bottom.SetIncrement(1.15740740740741e-05);
    bottom.SetDateTimeFormat(QStringLiteral("hh:mm:ss M/d/yy"));
    // Multi-line labels move the date part of the format onto a second line.
    bottom.SetLabelsMultiLine(true);
    left.SetRange(-0.5, 2.5);
    left.SetIncrement(0.02);
    left.Title()->SetCaption(QStringLiteral("Voltage (V)"));
    left.Title()->Font()->SetStyle(fsBold);
    left.Title()->Font()->SetSize(12);
    chart.plotArea = {34, 23, 1087, 546};
    chart.Layout();
    const QImage image = chart.DrawAxes(1121, 569);

    // FontLineHeight reads the canvas' current font, so the labels font is selected first.
    chart.canvas.UseFont(*bottom.LabelsFont());
    const int lineHeight = chart.canvas.FontLineHeight();
    const int labelsPos = bottom.LabelsPos();
    // The label at 13:30, in the middle of the axis: two lines below the band's top, centred.
    const int tick = bottom.ValueToPixel(start + 0.5 / 24);
    const QRect label = InkIn(image, QRect(tick - 40, labelsPos, 81, 2 * lineHeight + 4));
    ASSERT_FALSE(label.isNull());
    EXPECT_NEAR(label.center().x(), tick, 2);
    EXPECT_GE(label.top(), labelsPos);
    EXPECT_LE(label.top(), labelsPos + lineHeight / 2);
    EXPECT_GT(label.bottom(), labelsPos + lineHeight) << "the date on a second line";
    EXPECT_LE(label.bottom(), labelsPos + 2 * lineHeight);

    // The value labels end at LabelsPos, centred on their ticks.
    const int zero = left.ValueToPixel(0);
    // The window runs from TitlePos up to and including LabelsPos + 1, and one line above and
    // below the zero tick.
    const QRect zeroLabel = InkIn(
        image, QRect(left.TitlePos(), zero - lineHeight, left.LabelsPos() - left.TitlePos() + 2, 2 * lineHeight));
    ASSERT_FALSE(zeroLabel.isNull());
    EXPECT_LE(zeroLabel.right(), left.LabelsPos());
    EXPECT_GE(zeroLabel.right(), left.LabelsPos() - 3);
    EXPECT_NEAR(zeroLabel.center().y(), zero, 2);

    // The title reads upwards with its lower edge on TitlePos, centred on the axis.
    const QRect title = InkIn(image, QRect(0, chart.plotArea.Top, left.TitlePos() + 1, chart.plotArea.Height()));
    ASSERT_FALSE(title.isNull());
    EXPECT_LE(title.right(), left.TitlePos());
    EXPECT_GE(title.right(), left.TitlePos() - 6);
    EXPECT_GT(title.height(), 3 * title.width()) << "rotated";
    EXPECT_NEAR(title.center().y(), left.PixelCenter(), 3);
}

TEST(AxisLabelTextTest, ExponentIsRaisedAndSmaller)
{
    FakeAxisChart chart;
    TChartAxis &right = chart.axes.Right();
    right.SetLabelsExponent(true);
    // Paint runs the lambda on the canvas and returns the resulting image.
    const QImage image = chart.Paint(200, 100, [&] {
        chart.canvas.UseFont(*right.LabelsFont());
        right.DrawLabelText(20, 50, QStringLiteral("1.5E3"), 0); // left-aligned on a right axis
    });
    chart.canvas.UseFont(*right.LabelsFont());
    // QRect(0, 0, 20 + w, 100) ends at column 20 + w - 1. The power's window starts at 20 + w + 1,
    // so one column separates the two windows.
    const int mantissaWidth = chart.canvas.MeasureTextWidth(QStringLiteral("1.5"));
    const QRect mantissa = InkIn(image, QRect(0, 0, 20 + mantissaWidth, 100));
    const QRect power = InkIn(image, QRect(20 + mantissaWidth + 1, 0, 100, 100));
    ASSERT_FALSE(mantissa.isNull());
    ASSERT_FALSE(power.isNull());
    EXPECT_GE(mantissa.left(), 20);
    EXPECT_LT(power.top(), mantissa.top()) << "raised";
    EXPECT_LT(power.height(), mantissa.height()) << "smaller";
    // The power is narrower than "E3" in the same font, which shows that the E is left out.
    EXPECT_LT(power.width(), chart.canvas.MeasureTextWidth(QStringLiteral("E3"))) << "no E";
}

TEST(AxisLabelTextTest, TopAxisLabelsEndOnTheirBand)
{
    FakeAxisChart chart;
    TChartAxis &top = chart.axes.Top();
    const QImage image = chart.Paint(200, 120, [&] {
        chart.canvas.UseFont(*top.LabelsFont());
        // "\r" separates the lines. 80 is where the top axis' label band ends, so the last line
        // must end at or just above it.
        top.DrawLabelText(100, 80, QStringLiteral("one\rtwo"), 0);
    });
    chart.canvas.UseFont(*top.LabelsFont());
    const int lineHeight = chart.canvas.FontLineHeight();
    const QRect ink = InkIn(image, QRect(0, 0, 200, 120));
    EXPECT_LE(ink.bottom(), 80);
    EXPECT_GE(ink.bottom(), 80 - lineHeight / 2);
    EXPECT_LT(ink.top(), 80 - lineHeight) << "the first line above the last";
    EXPECT_NEAR(ink.center().x(), 100, 2);
}

} // namespace
} // namespace kyr::test
