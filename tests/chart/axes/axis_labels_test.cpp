// Label steps and which values get labels, with their texts.
#include "fake_axis_chart.h"
#include "support/qt_printers.h"

#include "chart/axes/axis_limits.h"
#include "chart/axes/chart_depth_axis.h"
#include "chart/axes/time_steps.h"
#include "platform/date_time.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace kyr::test {
namespace {

// The test with one hour of seconds reports this increment's step as One Second.
constexpr double OneSecond = 1.15740740740741e-05;

// Combines a date and a time of day into one date-time value. The time defaults to midnight.
double Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return CombineDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, 0));
}

class AxisLabelsTest : public testing::Test
{
protected:
    // Room across the axis for one label with its separation gap, as the step measures it.
    int LabelPitch(TChartAxis &axis, double value)
    {
        chart.canvas.UseFont(*axis.LabelsFont());
        int lines = 0;
        // Horizontal axes take the label text's width across the axis. TextBlockWidth also fills
        // in the line count, which is not used here. Vertical axes take one line height. The
        // separation is a percentage of that extent, rounded: extent 40 with LabelsSeparation 10
        // gives 40 + 4 = 44.
        const int extent
            = axis.Horizontal() ? axis.TextBlockWidth(axis.LabelText(value), lines) : chart.canvas.FontLineHeight();
        return extent + int(std::lround(axis.LabelsSeparation() * 0.01 * extent));
    }

    // Gives the axis room for `labels` labels of the text of `value`, then computes the ranges.
    void RoomFor(TChartAxis &axis, int labels, double value)
    {
        // Date-time detection runs first, because LabelText formats the value as a date only once
        // the axis knows it is date-time.
        axis.DetectDateTime();
        const int length = labels * LabelPitch(axis, value);
        // Only the length along the axis changes. The other side keeps the fixture's plot
        // rectangle.
        chart.plotArea = axis.Horizontal() ? TRect{100, 50, 100 + length, 350} : TRect{100, 50, 500, 50 + length};
        // ComputeRanges works out the label step from the room just set.
        chart.axes.ComputeRanges();
    }

    // The texts of the value labels one draw of the axis produces, top first.
    QStringList DrawnLabels(TChartAxis &axis)
    {
        QStringList texts;
        // Value labels reach the event with a negative index. The depth axis' slots use indexes 0
        // and up.
        chart.onGetAxisLabel = [&](const TChartAxis &, TChartSeries *, int index, QString &text) {
            if (index < 0)
                texts.append(text);
        };
        axis.DrawAxis(true);
        // The handler captures the local list by reference, so it is removed before the list goes
        // out of scope.
        chart.onGetAxisLabel = nullptr;
        // The label step measures the texts of the range's two ends before any label is drawn.
        return texts.mid(2);
    }

    FakeAxisChart chart;
    TChartAxis &bottom = chart.axes.Bottom();
    TChartAxis &left = chart.axes.Left();
};

// room is counted in label pitches of the maximum's text. An empty labels list skips the
// drawn-labels check.
struct NumericStepCase
{
    const char *name;
    double minimum;
    double maximum;
    double increment;
    int room;
    bool roundFirstLabel;
    double step;
    QStringList labels;
};

class NumericStepTest : public AxisLabelsTest, public testing::WithParamInterface<NumericStepCase>
{};

TEST_P(NumericStepTest, StepAndLabels)
{
    const NumericStepCase &c = GetParam();
    chart.AddSeries({{0, 0}});
    left.SetRange(c.minimum, c.maximum);
    left.SetIncrement(c.increment);
    left.SetRoundFirstLabel(c.roundFirstLabel);
    RoomFor(left, c.room, c.maximum);
    // The tolerance is relative to the expected step, so tiny steps such as MinAxisStep are
    // compared just as strictly.
    EXPECT_NEAR(left.LabelStep(), c.step, c.step * 1e-9);
    if (!c.labels.isEmpty()) {
        EXPECT_EQ(DrawnLabels(left), c.labels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, NumericStepTest,
    testing::Values(NumericStepCase{"Activity", -0.5, 5, 0, 8, true, 1, {"5", "4", "3", "2", "1", "0"}},
                    NumericStepCase{"Voltage",
                                    -0.5,
                                    2.5,
                                    0.02,
                                    20,
                                    true,
                                    0.2,
                                    {"2.4", "2.2", "2", "1.8", "1.6", "1.4", "1.2", "1", "0.8", "0.6", "0.4", "0.2",
                                     "0", "-0.2", "-0.4"}},
                    NumericStepCase{"VoltageWithMoreRoom", -0.5, 2.5, 0.02, 30, true, 0.1, {}},
                    NumericStepCase{"VoltageWithLessRoom",
                                    -0.5,
                                    2.5,
                                    0.02,
                                    8,
                                    true,
                                    0.5,
                                    {"2.5", "2", "1.5", "1", "0.5", "0", "-0.5"}},
                    NumericStepCase{"TopLabelAtTheMaximum",
                                    -0.5,
                                    2.5,
                                    0.02,
                                    20,
                                    false,
                                    0.2,
                                    {"2.5", "2.3", "2.1", "1.9", "1.7", "1.5", "1.3", "1.1", "0.9", "0.7", "0.5", "0.3",
                                     "0.1", "-0.1", "-0.3", "-0.5"}},
                    NumericStepCase{"IncrementIsTheSmallestStep", 0, 10, 3, 50, true, 3, {"9", "6", "3", "0"}},
                    NumericStepCase{"SmallRange", 0.001, 0.002, 0, 10, true, 0.0001, {}},
                    NumericStepCase{"NoRoomAtAll", 0, 10, 0, 0, true, MinAxisStep, {}}),
    [](const testing::TestParamInfo<NumericStepCase> &info) { return info.param.name; });

TEST_F(AxisLabelsTest, VoltageLabelsRunDownAlongTheStepWithZeroPrintedPlainly)
{
    chart.AddSeries({{0, 0}});
    left.SetRange(-0.5, 2.5);
    left.SetIncrement(0.02);
    RoomFor(left, 20, 2.5);
    const QStringList labels = DrawnLabels(left);
    ASSERT_EQ(labels.size(), 15);
    // The value near zero is what repeated subtraction leaves, not 0 itself.
    double value = std::trunc(2.5 / 0.2) * 0.2;
    for (int i = 0; i < 12; ++i)
        value -= 0.2;
    EXPECT_NE(value, 0.0);
    EXPECT_EQ(labels[12], QStringLiteral("0"));
    // Ticks one step apart, from the top label down.
    const TTickList &ticks = left.TickPositions();
    ASSERT_EQ(ticks.Count(), 15);
    EXPECT_EQ(ticks[0], left.ValueToPixel(2.4));
    EXPECT_EQ(ticks[14], left.ValueToPixel(-0.4));
}

TEST_F(AxisLabelsTest, OneHourOfSecondsSettlesOnTenMinutes)
{
    const double start = Date(2026, 3, 7, 13);
    const double end = Date(2026, 3, 7, 14);
    TChartSeries &series = chart.AddSeries({{start, 1}, {end, 2}});
    series.XValues()->SetDateTime(true);
    bottom.SetIncrement(OneSecond);
    bottom.SetDateTimeFormat(QStringLiteral("hh:mm:ss"));
    // With room for ten "14:00:00" labels the step settles on ten minutes, 10 / 1440 of a day. The
    // hour then gets seven labels, counting down from 14:00:00.
    RoomFor(bottom, 10, end);
    EXPECT_DOUBLE_EQ(bottom.LabelStep(), 10.0 / 1440);
    EXPECT_EQ(DrawnLabels(bottom),
              (QStringList{"14:00:00", "13:50:00", "13:40:00", "13:30:00", "13:20:00", "13:10:00", "13:00:00"}));
    EXPECT_EQ(bottom.ExactStepIndex(), 8) << "raised from One Second to Ten Minutes";

    // Twelve pitches fit the hour's twelve five-minute intervals.
    RoomFor(bottom, 12, end);
    EXPECT_DOUBLE_EQ(bottom.LabelStep(), 5.0 / 1440) << "twelve labels fit at five minutes";
}

struct CalendarCase
{
    const char *name;
    double from;
    double to;
    double increment;
    QStringList labels;
};

class CalendarLabelsTest : public AxisLabelsTest, public testing::WithParamInterface<CalendarCase>
{};

// Room for 40 labels keeps the step at the given increment, so ExactStepIndex must be the
// increment's own step in the time-step table.
TEST_P(CalendarLabelsTest, ExactDateTimeLabelsFallOnCalendarBoundaries)
{
    const CalendarCase &c = GetParam();
    TChartSeries &series = chart.AddSeries({{c.from, 1}, {c.to, 2}});
    series.XValues()->SetDateTime(true);
    bottom.SetIncrement(c.increment);
    bottom.SetDateTimeFormat(QStringLiteral("yyyy/mm/dd"));
    // Labels start on calendar boundaries, not at the first point: the first day of each month,
    // the 1st and 15th, the start of each year, or midnight.
    RoomFor(bottom, 40, c.to);
    EXPECT_EQ(DrawnLabels(bottom), c.labels);
    EXPECT_EQ(bottom.ExactStepIndex(), FindTimeStep(c.increment));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CalendarLabelsTest,
    testing::Values(
        CalendarCase{"OneMonth",
                     Date(2026, 1, 10),
                     Date(2026, 6, 20, 12),
                     30,
                     {"2026/06/01", "2026/05/01", "2026/04/01", "2026/03/01", "2026/02/01"}},
        CalendarCase{"HalfMonth", Date(2026, 2, 3), Date(2026, 3, 20), 15, {"2026/03/15", "2026/03/01", "2026/02/15"}},
        CalendarCase{"OneYear", Date(2023, 5, 1), Date(2026, 3, 7), 365, {"2026/01/01", "2025/01/01", "2024/01/01"}},
        CalendarCase{"OneDay",
                     Date(2026, 3, 4, 6),
                     Date(2026, 3, 7, 13),
                     1,
                     {"2026/03/07", "2026/03/06", "2026/03/05"}}),
    [](const testing::TestParamInfo<CalendarCase> &info) { return info.param.name; });

TEST_F(AxisLabelsTest, StepTimeGoesByCalendarOnlyOnExactDateTimeAxes)
{
    TChartSeries &series = chart.AddSeries({{Date(2026, 1, 1), 1}});
    // With the last argument false the value moves down. Only an exact date-time axis with a
    // calendar step, such as months or half months, goes back by calendar. Every other case
    // subtracts the given 60. One day counts as a fixed step here.
    const struct
    {
        const char *name;
        bool dateTime;
        bool exact;
        int stepIndex;
        double expected;
    } cases[] = {
        {"two months back", true, true, tsTwoMonths, Date(2025, 11, 1)},
        {"half month back", true, true, tsHalfMonth, Date(2025, 12, 15)},
        {"not exact", true, false, tsTwoMonths, Date(2026, 1, 1) - 60},
        {"numeric axis", false, true, tsTwoMonths, Date(2026, 1, 1) - 60},
        {"no calendar step", true, true, tsOneDay, Date(2026, 1, 1) - 60},
    };
    // The series' date-time flag changes with each case, so DetectDateTime is repeated before
    // StepTime.
    for (const auto &c : cases) {
        series.XValues()->SetDateTime(c.dateTime);
        bottom.SetExactDateTime(c.exact);
        bottom.DetectDateTime();
        double value = Date(2026, 1, 1);
        bottom.StepTime(value, 60, c.stepIndex, false);
        EXPECT_DOUBLE_EQ(value, c.expected) << c.name;
    }
}

TEST_F(AxisLabelsTest, ZeroRangeGetsOneLabelAtItsMaximum)
{
    chart.AddSeries({{1, 4}, {2, 4}});
    // A series at a constant 4 gives a zero-size range, and only its maximum is labelled.
    RoomFor(left, 10, 4);
    EXPECT_EQ(DrawnLabels(left), QStringList{"4"});
}

TEST_F(AxisLabelsTest, LabelsOnAxisFalseDropsLabelsAtTheAxisEnds)
{
    chart.AddSeries({{0, 0}});
    left.SetRange(0, 5);
    RoomFor(left, 8, 5);
    // This is set after the step is computed, so only drawing changes: the labels 5 and 0 on the
    // axis ends are left out.
    left.SetLabelsOnAxis(false);
    EXPECT_EQ(DrawnLabels(left), (QStringList{"4", "3", "2", "1"}));
}

// Log labels run from the smallest power up. A minimum of 0 starts at 0.1, a minimum of 3 at 10,
// and base 2 over 1 .. 10 gives 1, 2, 4, 8.
TEST_F(AxisLabelsTest, LogarithmicLabelsArePowersOfTheBase)
{
    chart.AddSeries({{0, 1}, {1, 1000}});
    const struct
    {
        double minimum;
        double maximum;
        int base;
        QStringList labels;
    } cases[] = {
        {1, 1000, 10, {"1", "10", "100", "1,000"}},
        {0, 1000, 10, {"0.1", "1", "10", "100", "1,000"}},
        {3, 1000, 10, {"10", "100", "1,000"}},
        {1, 10, 2, {"1", "2", "4", "8"}},
    };
    for (const auto &c : cases) {
        left.SetRange(c.minimum, c.maximum);
        left.SetLogarithmic(true);
        left.SetLogarithmicBase(c.base);
        RoomFor(left, 10, c.maximum);
        EXPECT_EQ(DrawnLabels(left), c.labels) << c.minimum << ".." << c.maximum;
        // Each case is left as a linear axis, so the next one starts from the same state.
        left.SetLogarithmic(false);
    }
}

TEST_F(AxisLabelsTest, OnGetNextAxisLabelSuppliesTheLabelValues)
{
    chart.AddSeries({{0, 0}});
    left.SetRange(0, 10);
    RoomFor(left, 10, 10);

    std::vector<int> asked;
    // The handler leaves stop false every time. The fourth value, just past the maximum of 10, is
    // not drawn and ends the loop.
    chart.onGetNextAxisLabel = [&](const TChartAxis &, int index, double &value, bool &stop) {
        asked.push_back(index);
        const double values[] = {0, 1, 2, 10 + 2e-7};
        value = values[index];
        stop = false;
    };
    EXPECT_EQ(DrawnLabels(left), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(asked, (std::vector{0, 1, 2, 3})) << "a value beyond the range ends the loop";

    // This handler leaves both value and stop as they were passed. The test expects the default
    // eleven labels, 0 .. 10 in steps of 1.
    chart.onGetNextAxisLabel = [](const TChartAxis &, int, double &, bool &) {};
    EXPECT_EQ(DrawnLabels(left).size(), 11) << "stopping at once gives the default labels";
}

TEST_F(AxisLabelsTest, DateTimeTextsFollowTheFormatOrTheLocale)
{
    TChartSeries &series = chart.AddSeries();
    series.XValues()->SetDateTime(true);
    const double moment = Date(2026, 3, 7, 13, 5, 9);
    // With an empty format, the text depends on the range's span: a short date beyond one day, a
    // short time within one day. Multi-line turns the blank into "\r". A negative value gives
    // empty text.
    const struct
    {
        const char *name;
        QString format;
        bool multiLine;
        double span;
        double value;
        QString text;
    } cases[] = {
        {"picture", "hh:mm:ss M/d/yy", false, 1, moment, "13:05:09 3/7/26"},
        {"two lines", "hh:mm:ss M/d/yy", true, 1, moment, "13:05:09\r3/7/26"},
        {"short date over two days", "", false, 2, moment, "3/7/26"},
        {"short time within a day", "", false, 1.0 / 24, moment, "13:05"},
        {"negative", "hh:mm:ss", false, 1, -1, ""},
    };
    for (const auto &c : cases) {
        series.ClearPoints();
        series.AddPoint(moment - c.span, 0);
        series.AddPoint(moment, 0);
        bottom.SetDateTimeFormat(c.format);
        bottom.SetLabelsMultiLine(c.multiLine);
        bottom.DetectDateTime();
        // The automatic range must match the case's span before the text is chosen.
        bottom.ComputeAutoRange();
        EXPECT_EQ(bottom.LabelText(c.value), c.text) << c.name;
    }
}

TEST_F(AxisLabelsTest, LabelEventChangesTheTextBeforeItIsSplit)
{
    chart.AddSeries({{0, 0}});
    left.SetLabelsMultiLine(true);
    // Without the event, "1,234.5" has no blank, so multi-line leaves it on one line.
    EXPECT_EQ(left.LabelText(1234.5), QStringLiteral("1,234.5"));
    // LabelText raises the event with no series and index -1. Its blank-to-"\r" split happens
    // afterwards, on the changed text.
    chart.onGetAxisLabel = [](const TChartAxis &, TChartSeries *series, int index, QString &text) {
        EXPECT_EQ(series, nullptr);
        EXPECT_EQ(index, -1);
        text = QStringLiteral("about ") + text;
    };
    EXPECT_EQ(left.LabelText(2.125), QStringLiteral("about\r2.125"));
}

TEST_F(AxisLabelsTest, TextLinesAreCountedAtTheLineBreaks)
{
    const struct
    {
        QString text;
        int lines;
    } cases[] = {{"", 0}, {"word", 1}, {"two\rwords", 2}, {"word\r", 1}, {"a\r\rb", 3}, {"\r", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(TChartAxis::CountTextLines(c.text), c.lines) << c.text.toStdString();
}

TEST_F(AxisLabelsTest, AutomaticLabelStyleFollowsTheSeries)
{
    // With no series, no axis has anything to label.
    EXPECT_EQ(left.AutoLabelStyle(), talNone);
    TChartSeries &series = chart.AddSeries({{1, 1}, {2, 2}});
    EXPECT_EQ(left.AutoLabelStyle(), talValue);
    EXPECT_EQ(bottom.AutoLabelStyle(), talValue);
    // The series runs on the left and bottom axes, not on the right one.
    EXPECT_EQ(chart.axes.Right().AutoLabelStyle(), talNone);

    // One point label is enough to switch the axis the points run along, and the depth axis, to
    // text labels.
    series.SetPointLabel(0, QStringLiteral("first"));
    EXPECT_EQ(bottom.AutoLabelStyle(), talText) << "the points run along the bottom axis";
    EXPECT_EQ(left.AutoLabelStyle(), talValue);
    EXPECT_EQ(chart.axes.Depth().AutoLabelStyle(), talText);

    // An explicit style overrides the automatic one.
    left.SetLabelStyle(talMark);
    EXPECT_EQ(left.EffectiveLabelStyle(), talMark);
    // An inactive series no longer counts, so the automatic style falls back to none.
    series.SetActive(false);
    EXPECT_EQ(bottom.AutoLabelStyle(), talNone);
}

TEST_F(AxisLabelsTest, DepthAxisNamesTheSeriesInTheirDepthSlots)
{
    const char *titles[] = {"Kyr1", "Kyr2", "Kyr3", "Kyr4"};
    for (int i = 0; i < 4; ++i) {
        TChartSeries &series = chart.AddSeries({{0, 0}});
        series.SetTitle(QString::fromLatin1(titles[i]));
        series.SetDepthOrder(i);
    }
    chart.list.At(1)->SetShowInLegend(false);
    // The 40 pixels of depth are shared by four slots of 10 pixels each.
    chart.totalDepth = 40;
    TChartAxis &depth = chart.axes.Depth();
    chart.axes.ComputeRanges();
    EXPECT_EQ(depth.RangeMin(), -0.5) << "one slot per depth order";
    EXPECT_EQ(depth.RangeMax(), 3.5);
    EXPECT_EQ(depth.PixelSize(), 40);

    QStringList texts;
    std::vector<int> indexes;
    chart.onGetAxisLabel = [&](const TChartAxis &, TChartSeries *series, int index, QString &text) {
        EXPECT_EQ(series, nullptr);
        if (index >= 0) { // not the range ends the label step measures
            texts.append(text);
            indexes.push_back(index);
        }
    };
    // Without this, the empty last slot might get no tick.
    depth.SetTickOnLabelsOnly(false);
    depth.DrawAxis(true);
    // Slots 0 .. 3; the series hidden from the legend takes no slot, so the last one is empty.
    EXPECT_EQ(texts, (QStringList{"Kyr1", "Kyr3", "Kyr4", ""}));
    EXPECT_EQ(indexes, (std::vector{0, 1, 2, 3}));
    const std::vector<int> ticks(depth.TickPositions().begin(), depth.TickPositions().end());
    // Slot i sits at value RangeMax - i - 0.5 = 3 - i, and each value unit is 10 pixels, so slot 0
    // is at 35 and slot 3 at 5.
    EXPECT_EQ(ticks, (std::vector{35, 25, 15, 5})) << "slot i at the depth of RangeMax - i - 0.5";
}

TEST_F(AxisLabelsTest, PointLabelsKeepClearOfTheLastDrawnOne)
{
    TChartSeries &series = chart.AddSeries();
    bottom.SetRange(0, 400); // one unit per pixel from x = 100
    chart.canvas.UseFont(*bottom.LabelsFont());
    const QString text = QStringLiteral("Label");
    int lines = 0;
    const int width = bottom.TextBlockWidth(text, lines);
    // The fraction 0.2 is twice the default separation of 10 percent. With width 40: half = (40 +
    // 8) / 2 = 24, and gap = 20 + 24 = 44.
    const int half = (width + int(width * 0.2)) / 2; // LabelsSeparation 10
    const int gap = width / 2 + half;
    // The second point lies one pixel too close to the first, the third exactly far enough from
    // the first; the fourth is too close to the third.
    const double xs[] = {10.0, 10.0 + gap - 1, 10.0 + gap, 10.0 + 2 * gap - 1};
    for (double x : xs)
        series.AddPoint(x, 1, text);
    chart.plotArea = {100, 50, 500, 350};
    chart.axes.ComputeRanges();
    ASSERT_EQ(bottom.EffectiveLabelStyle(), talText);
    bottom.DrawAxis(true);
    const std::vector<int> drawn(bottom.TickPositions().begin(), bottom.TickPositions().end());
    EXPECT_EQ(drawn, (std::vector{110, 110 + gap}));

    // Ticks no longer depend on which labels were drawn, so each of the four positions gets one.
    bottom.SetTickOnLabelsOnly(false);
    bottom.DrawAxis(true);
    EXPECT_EQ(bottom.TickPositions().Count(), 4) << "every label position gets a tick";

    bottom.SetTickOnLabelsOnly(true);
    bottom.SetLabelsSeparation(0);
    bottom.DrawAxis(true);
    EXPECT_EQ(bottom.TickPositions().Count(), 4) << "without separation every label is drawn";
}

} // namespace
} // namespace kyr::test
