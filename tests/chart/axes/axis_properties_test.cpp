// The published properties of an axis: defaults, setter rules and messages, copying, and the
// range operations of zoom and scroll.
#include "fake_axis_chart.h"

#include "chart/axes/axis_limits.h"
#include "chart/axes/chart_depth_axis.h"
#include "chart/series/chart_exception.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include <functional>

namespace kyr::test {
namespace {

// Each test gets a fresh chart. `axis` is the chart's left axis. C++ initializes members in
// declaration order, so `chart` must stay declared above `axis`; otherwise the reference would
// bind into an object that has not been constructed yet.
class AxisPropertiesTest : public testing::Test
{
protected:
    FakeAxisChart chart;
    TChartAxis &axis = chart.axes.Left();
};

TEST_F(AxisPropertiesTest, NewAxisHasThePublishedDefaults)
{
    TChartAxis &custom = chart.axes.AddCustomAxis();
    // Expected values are compared as strings. This lets an int, double or bool property match
    // whatever QVariant type the meta-object returns; for example, both a double 0 and
    // QVariant(0.0) print as "0".
    const struct
    {
        const char *name;
        QVariant value;
    } defaults[] = {
        {"Automatic", true},
        {"AutomaticMaximum", true},
        {"AutomaticMinimum", true},
        {"Maximum", 0.0},
        {"Minimum", 0.0},
        {"Increment", 0.0},
        {"ExactDateTime", true},
        {"Logarithmic", false},
        {"LogarithmicBase", 10},
        {"Inverted", false},
        {"Horizontal", false},
        {"OtherSide", false},
        {"StartPosition", 0.0},
        {"EndPosition", 100.0},
        {"PositionPercent", 0.0},
        {"Visible", true},
        {"GridCentered", false},
        {"MinorTickCount", 3},
        {"MinorTickLength", 2},
        {"TickLength", 4},
        {"TickInnerLength", 0},
        {"TickOnLabelsOnly", true},
        {"TitleSize", 0},
        {"Labels", true},
        {"LabelsAngle", 0},
        {"LabelsExponent", false},
        {"LabelsMultiLine", false},
        {"LabelsOnAxis", true},
        {"LabelsSeparation", 10},
        {"LabelsSize", 0},
        {"AxisValuesFormat", "#,##0.###"},
        {"DateTimeFormat", ""},
        {"RoundFirstLabel", true},
    };
    for (const auto &d : defaults) {
        const QVariant value = custom.property(d.name);
        // An invalid QVariant means the name is not a published property. Stopping here avoids a
        // second, misleading failure that would compare an empty string.
        ASSERT_TRUE(value.isValid()) << d.name;
        EXPECT_EQ(value.toString(), d.value.toString()) << d.name;
    }
    // Enum-typed and object-valued properties are checked through their accessors instead of the
    // string table.
    EXPECT_EQ(custom.LabelsAlign(), alDefault);
    EXPECT_EQ(custom.LabelStyle(), talAuto);
    EXPECT_TRUE(custom.Title()->Caption().isEmpty());
    EXPECT_EQ(custom.LabelsFont()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(custom.LabelsFont()->Size(), 8);

    // Expected state of each sub-pen. In this table MinorGrid is the only pen that starts hidden,
    // and Axis the only one with width 2.
    const struct
    {
        const char *name;
        const TChartPen *pen;
        bool visible;
        int width;
        TPenStyle style;
        TColor color;
    } pens[] = {
        {"Axis", custom.Axis(), true, 2, psSolid, clBlack},
        {"Grid", custom.Grid(), true, 1, psDot, clGray},
        {"MinorGrid", custom.MinorGrid(), false, 1, psSolid, clBlack},
        {"MinorTicks", custom.MinorTicks(), true, 1, psSolid, clGray},
        {"Ticks", custom.Ticks(), true, 1, psSolid, clGray},
        {"TicksInner", custom.TicksInner(), true, 1, psSolid, clGray},
    };
    for (const auto &p : pens) {
        EXPECT_EQ(p.pen->Visible(), p.visible) << p.name;
        EXPECT_EQ(p.pen->Width(), p.width) << p.name;
        EXPECT_EQ(p.pen->Style(), p.style) << p.name;
        EXPECT_EQ(p.pen->Color(), p.color) << p.name;
    }
}

TEST_F(AxisPropertiesTest, StandardAxesSitOnTheirSidesInListOrder)
{
    const TChartAxes &axes = chart.axes;
    // Asserted, not just expected, so the At(0)..At(4) lookups below never run past a shorter
    // list.
    ASSERT_EQ(axes.Count(), 5);
    const struct
    {
        const char *name;
        const TChartAxis &axis;
        TAxisSide side;
        int titleAngle;
        bool visible;
        bool depth;
    } standard[] = {
        {"bottom", axes.At(0), TAxisSide::Bottom, 0, true, false},
        {"top", axes.At(1), TAxisSide::Top, 0, true, false},
        {"left", axes.At(2), TAxisSide::Left, 90, true, false},
        {"right", axes.At(3), TAxisSide::Right, 270, true, false},
        {"depth", axes.At(4), TAxisSide::Right, 0, false, true},
    };
    for (const auto &s : standard) {
        EXPECT_EQ(s.axis.Side(), s.side) << s.name;
        EXPECT_EQ(s.axis.Title()->Angle(), s.titleAngle) << s.name;
        // On a fresh axis the title's current angle equals its default angle: 0, 0, 90, 270 and 0
        // in list order.
        EXPECT_EQ(s.axis.Title()->DefaultAngle(), s.titleAngle) << s.name;
        EXPECT_EQ(s.axis.Visible(), s.visible) << s.name;
        EXPECT_EQ(s.axis.IsDepthAxis(), s.depth) << s.name;
        EXPECT_TRUE(axes.IsStandard(s.axis)) << s.name;
    }
    // The fifth axis is of the depth type. It reports the Right side but starts hidden.
    EXPECT_NE(dynamic_cast<const TChartDepthAxis *>(&axes.At(4)), nullptr);
    // The chart's BottomAxis override must hand out the same object the axes list holds.
    EXPECT_EQ(chart.BottomAxis(), &axes.Bottom());
}

// One refused setter call. `prepare` (optional) puts the axis into a state where `set` must fail.
// `read` captures the property that `set` targets, so it can be compared afterwards. `message` is
// the exact what() text expected.
struct RejectedValue
{
    const char *name;
    std::function<void(TChartAxis &)> prepare;
    std::function<void(TChartAxis &)> set;
    std::function<QVariant(const TChartAxis &)> read;
    const char *message;
};

class AxisSetterMessageTest : public AxisPropertiesTest, public testing::WithParamInterface<RejectedValue>
{};

// Checks three things: the setter throws AxisException with the expected text, the property keeps
// its old value, and no repaint is requested.
TEST_P(AxisSetterMessageTest, RefusesTheValueAndKeepsTheOldOne)
{
    const RejectedValue &c = GetParam();
    if (c.prepare)
        c.prepare(axis);
    // Read after `prepare`, and the repaint counter is taken after it too, so only effects of
    // `set` are measured.
    const QVariant before = c.read(axis);
    const int repaints = chart.repaints;
    try {
        c.set(axis);
        // Reached only if `set` returns normally. An exception of another type escapes the catch,
        // and gtest reports it as a failure.
        FAIL() << "no exception";
    } catch (const AxisException &e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(c.read(axis), before);
    EXPECT_EQ(chart.repaints, repaints);
}

// For example, in MinimumAboveMaximum the maximum is 5, so minimum 6 is refused. In
// LogarithmicBelowZero the range -1..5 blocks switching to logarithmic. The last argument names
// each instance after its case, such as Rules/.../NegativeIncrement.
INSTANTIATE_TEST_SUITE_P(
    Rules, AxisSetterMessageTest,
    testing::Values(
        RejectedValue{"MinimumAboveMaximum", [](TChartAxis &a) { a.SetMaximum(5); },
                      [](TChartAxis &a) { a.SetMinimum(6); }, [](const TChartAxis &a) { return QVariant(a.Minimum()); },
                      "Axis Minimum Value must be <= Maximum"},
        RejectedValue{
            "MaximumBelowMinimum", [](TChartAxis &a) { a.SetRange(1, 5); }, [](TChartAxis &a) { a.SetMaximum(0.5); },
            [](const TChartAxis &a) { return QVariant(a.Maximum()); }, "Axis Maximum Value must be >= Minimum"},
        RejectedValue{"NegativeIncrement", nullptr, [](TChartAxis &a) { a.SetIncrement(-0.1); },
                      [](const TChartAxis &a) { return QVariant(a.Increment()); }, "Axis increment must be >= 0"},
        RejectedValue{"LogarithmicBaseOne", nullptr, [](TChartAxis &a) { a.SetLogarithmicBase(1); },
                      [](const TChartAxis &a) { return QVariant(a.LogarithmicBase()); },
                      "Axis Logarithmic Base should be >= 2"},
        RejectedValue{"NegativeSeparation", nullptr, [](TChartAxis &a) { a.SetLabelsSeparation(-1); },
                      [](const TChartAxis &a) { return QVariant(a.LabelsSeparation()); },
                      "Labels Separation % must be greater than 0"},
        RejectedValue{"LogarithmicBelowZero", [](TChartAxis &a) { a.SetRange(-1, 5); },
                      [](TChartAxis &a) { a.SetLogarithmic(true); },
                      [](const TChartAxis &a) { return QVariant(a.Logarithmic()); },
                      "Logarithmic Axis Min and Max values should be >= 0"}),
    [](const testing::TestParamInfo<RejectedValue> &info) { return info.param.name; });

// The series from AddSeries is drawn against the left axis. While its Y values are date-times, the
// left axis refuses logarithmic. Once the flag is cleared, the same call succeeds, so the check
// reads the series state at the time of the call.
TEST_F(AxisPropertiesTest, DateTimeAxisCannotBeLogarithmic)
{
    TChartSeries &series = chart.AddSeries({{1, 1}, {2, 2}});
    series.YValues()->SetDateTime(true);
    try {
        axis.SetLogarithmic(true);
        FAIL() << "no exception";
    } catch (const AxisException &e) {
        EXPECT_STREQ(e.what(), "DateTime Axis cannot be Logarithmic");
    }
    EXPECT_FALSE(axis.Logarithmic());

    series.YValues()->SetDateTime(false);
    axis.SetLogarithmic(true);
    EXPECT_TRUE(axis.Logarithmic());
}

TEST_F(AxisPropertiesTest, LoadingChartTakesAnyMinimumAndMaximum)
{
    // While loading, the order checks are skipped. Max 5, then min 6, then max -1 are all kept,
    // leaving minimum above maximum.
    chart.loading = true;
    axis.SetMaximum(5);
    axis.SetMinimum(6);
    axis.SetMaximum(-1);
    EXPECT_EQ(axis.Minimum(), 6);
    EXPECT_EQ(axis.Maximum(), -1);
}

// Clearing Automatic clears both end flags. Setting both end flags turns Automatic back on, and
// clearing either one turns it off without touching the other. While loading, SetAutomatic sets
// only its own flag.
TEST_F(AxisPropertiesTest, AutomaticFlagsFollowEachOther)
{
    axis.SetAutomatic(false);
    EXPECT_FALSE(axis.AutomaticMaximum());
    EXPECT_FALSE(axis.AutomaticMinimum());

    axis.SetAutomaticMaximum(true);
    EXPECT_FALSE(axis.Automatic()) << "the minimum is still fixed";
    axis.SetAutomaticMinimum(true);
    EXPECT_TRUE(axis.Automatic());

    axis.SetAutomaticMinimum(false);
    EXPECT_FALSE(axis.Automatic());
    EXPECT_TRUE(axis.AutomaticMaximum());

    chart.loading = true;
    axis.SetAutomatic(true);
    EXPECT_TRUE(axis.Automatic());
    EXPECT_FALSE(axis.AutomaticMinimum()) << "a stream sets the three flags one by one";
}

// The first two calls establish the values. Repeating them, and setting psDot (already the grid's
// default style), changes nothing. The colour change and the caption change then each count one
// repaint, giving +2.
TEST_F(AxisPropertiesTest, SettersRepaintOnlyOnARealChange)
{
    axis.SetLabelsAngle(90);
    axis.SetTickLength(6);
    const int repaints = chart.repaints;
    axis.SetLabelsAngle(90);
    axis.SetTickLength(6);
    axis.Grid()->SetStyle(psDot);
    EXPECT_EQ(chart.repaints, repaints);
    axis.Grid()->SetColor(clRed);
    axis.Title()->SetCaption(QStringLiteral("Voltage (V)"));
    EXPECT_EQ(chart.repaints, repaints + 2);
}

// 450 becomes 90 and -450 becomes -90, keeping the sign. 270 stays 270 rather than turning into
// -90. Labels and title follow the same rule.
TEST_F(AxisPropertiesTest, AnglesAreStoredModulo360WithTheirSign)
{
    const struct
    {
        int angle;
        int stored;
    } cases[] = {{450, 90}, {360, 0}, {-90, -90}, {-450, -90}, {270, 270}};
    for (const auto &c : cases) {
        axis.SetLabelsAngle(c.angle);
        axis.Title()->SetAngle(c.angle);
        EXPECT_EQ(axis.LabelsAngle(), c.stored) << c.angle;
        EXPECT_EQ(axis.Title()->Angle(), c.stored) << c.angle;
    }
}

TEST_F(AxisPropertiesTest, SetRangeFixesAnOrderedRangeOfAtLeastMinAxisRange)
{
    // Reversed ends are swapped into 2..5, and all three automatic flags turn off.
    axis.SetRange(5, 2);
    EXPECT_EQ(axis.Minimum(), 2);
    EXPECT_EQ(axis.Maximum(), 5);
    EXPECT_FALSE(axis.Automatic());
    EXPECT_FALSE(axis.AutomaticMinimum());
    EXPECT_FALSE(axis.AutomaticMaximum());

    // Equal ends are widened at the maximum by MinAxisRange.
    axis.SetRange(1, 1);
    EXPECT_EQ(axis.Minimum(), 1);
    EXPECT_EQ(axis.Maximum(), 1 + MinAxisRange);
}

TEST_F(AxisPropertiesTest, ScrollByMovesTheRangeTowardsSeriesValuesOnly)
{
    TChartAxis &bottom = chart.axes.Bottom();
    // The series X values are 0 and 10, and the bottom axis starts at 2..8.
    chart.AddSeries({{0, 1}, {10, 2}});
    bottom.SetRange(2, 8);
    // Cases run in sequence, each starting from the previous range. +1 gives 3..9. +2 is allowed
    // because 10 lies above 9, even though the result passes it, giving 5..11. +1 then finds
    // nothing above 11 and stays. Without limits it moves to 6..12. -6 finds 0 below and gives
    // 0..6. -1 finds nothing below 0 and stays.
    const struct
    {
        const char *name;
        double offset;
        bool checkLimits;
        double minimum;
        double maximum;
    } cases[] = {
        {"towards values above", 1, true, 3, 9},     {"zero offset", 0, true, 3, 9},
        {"beyond the values above", 2, true, 5, 11}, {"no values above 11", 1, true, 5, 11},
        {"without limits", 1, false, 6, 12},         {"back towards values below", -6, true, 0, 6},
        {"no values below 0", -1, true, 0, 6},
    };
    for (const auto &c : cases) {
        bottom.ScrollBy(c.offset, c.checkLimits);
        EXPECT_EQ(bottom.Minimum(), c.minimum) << c.name;
        EXPECT_EQ(bottom.Maximum(), c.maximum) << c.name;
    }
    // Scrolling keeps the non-automatic state that SetRange set.
    EXPECT_FALSE(bottom.Automatic());
}

TEST_F(AxisPropertiesTest, CopyFromTakesEveryPropertyWithoutTheRangeChecks)
{
    FakeAxisChart other;
    TChartAxis &source = other.axes.Bottom();
    // Loading lets the source hold minimum 3 above maximum -5. CopyFrom must carry this range into
    // a chart that is not loading without throwing.
    other.loading = true;
    source.SetMaximum(-5); // a stored chart may hold any range
    source.SetMinimum(3);
    source.SetIncrement(0.5);
    source.SetStartPosition(10);
    source.SetEndPosition(90);
    source.SetAutomaticMaximum(false);
    source.SetLabelsAngle(90);
    source.SetAxisValuesFormat(QStringLiteral("0.00"));
    source.Grid()->SetColor(clRed);
    source.LabelsFont()->SetSize(12);
    source.Title()->SetCaption(QStringLiteral("Time"));
    source.Title()->SetAngle(45);

    axis.CopyFrom(source);
    EXPECT_EQ(axis.Maximum(), -5);
    EXPECT_EQ(axis.Minimum(), 3);
    EXPECT_EQ(axis.Increment(), 0.5);
    EXPECT_EQ(axis.StartPosition(), 10);
    EXPECT_EQ(axis.EndPosition(), 90);
    // Only AutomaticMaximum was cleared. AutomaticMinimum stays true, and Automatic reads false.
    EXPECT_FALSE(axis.Automatic());
    EXPECT_FALSE(axis.AutomaticMaximum());
    EXPECT_TRUE(axis.AutomaticMinimum());
    // The target is the left axis, yet it reads horizontal after copying from the bottom axis, so
    // orientation is copied too.
    EXPECT_TRUE(axis.Horizontal());
    EXPECT_EQ(axis.LabelsAngle(), 90);
    EXPECT_EQ(axis.AxisValuesFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(axis.Grid()->Color(), clRed);
    EXPECT_EQ(axis.LabelsFont()->Size(), 12);
    EXPECT_EQ(axis.Title()->Caption(), QStringLiteral("Time"));
    EXPECT_EQ(axis.Title()->Angle(), 45);
    // Pen settings are copied into the target's own pen objects, so the pointers still differ.
    EXPECT_NE(axis.Grid(), source.Grid()) << "the axis keeps its own pens";
}

TEST_F(AxisPropertiesTest, RemovedCustomAxisSendsItsSeriesBackToTheStandardAxes)
{
    // Adding a custom axis makes six axes. Removing it must bring the count back to the five
    // standard ones.
    TChartAxis &custom = chart.axes.AddCustomAxis();
    ASSERT_EQ(chart.axes.CustomAxisCount(), 1);
    EXPECT_FALSE(chart.axes.IsStandard(custom));
    TChartSeries &series = chart.AddSeries({{1, 1}});
    series.SetCustomVertAxis(&custom);
    ASSERT_EQ(series.VertAxis(), aCustomVertAxis);
    ASSERT_EQ(series.ResolvedVertAxis(), &custom);

    // The series falls back to aLeftAxis, with its custom axis pointer cleared.
    chart.axes.RemoveCustomAxis(custom);
    EXPECT_EQ(chart.axes.Count(), 5);
    EXPECT_EQ(series.VertAxis(), aLeftAxis);
    EXPECT_EQ(series.CustomVertAxis(), nullptr);
    EXPECT_EQ(series.ResolvedVertAxis(), &chart.axes.Left());

    // Passing a standard axis leaves the list unchanged.
    chart.axes.RemoveCustomAxis(chart.axes.Left());
    EXPECT_EQ(chart.axes.Count(), 5) << "standard axes stay";
}

} // namespace
} // namespace kyr::test
