// The plot feed on charts designed as the window's: points per tick, unit scaling, the rolling
// day of points, a clock set back, and the reset of the activity charts.
#include "app/monitor/fixed_names.h"
#include "app/window/monitor_charts.h"
#include "app/window/window_plot_feed.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/types/area_series.h"
#include "chart/types/bar_series.h"
#include "chart/types/series_type_change.h"
#include "support/fake_clock.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace kyr {
namespace {

using test::FakeClock;

// Builds the voltage chart and one activity chart per monitor as the window designs them. It also
// builds a feed that plots the device table into them at the fake clock's time.
class PlotFeedTest : public testing::Test
{
protected:
    PlotFeedTest()
    {
        DesignVoltageChart(voltage);
        for (int n = 1; n <= Devices::Count; ++n) {
            activity[n - 1] = std::make_unique<TChart>();
            DesignActivityChart(*activity[n - 1], n);
        }
        clock.Set(2026, 3, 7, 13, 5, 9);
        feed = std::make_unique<WindowPlotFeed>(
            devices, clock, voltage,
            std::array<TChart *, Devices::Count>{activity[0].get(), activity[1].get(), activity[2].get(),
                                                 activity[3].get()});
    }

    // Enables a monitor with a chosen chart unit and the first unit name. Calling it again for the
    // same number only sets these fields again, so tests chain it to set readings.
    TDeviceRecord &Monitor(int number, int chartUnit = 1)
    {
        TDeviceRecord &device = devices.Device(number);
        device.Enabled = 1;
        device.ChartUnit = chartUnit;
        device.Units.SetText(DeviceUnitNames[0]);
        return device;
    }
    // Voltage lines are found by position in the one shared chart, so after a line is deleted the
    // numbers of the lines after it shift down by one.
    TChartSeries &VoltageLine(int number) { return *voltage.SeriesList().At(number - 1); }
    TChartSeries &ActivityLine(int number) { return *activity[number - 1]->SeriesList().At(0); }
    QString AxisCaption(int number) { return activity[number - 1]->LeftAxis()->Title()->Caption(); }

    // Both lines of the monitor hold `count` points, one a second up to a second before the clock.
    void FillLines(int number, int count)
    {
        // Points run from count seconds old down to one second old, with Y equal to the age. The
        // newest X is a second before the clock, so a tick at the clock's time lands after all of
        // them.
        for (TChartSeries *line : {&VoltageLine(number), &ActivityLine(number)}) {
            line->BeginBatch();
            for (int i = count; i > 0; --i)
                line->AddPoint(clock.now - i * kOneSecond, i);
            line->EndBatch();
        }
    }

    Devices devices;
    FakeClock clock;
    TChart voltage;
    std::array<std::unique_ptr<TChart>, Devices::Count> activity;
    // Declared last so it is destroyed first, while the device table, clock and charts it refers
    // to still exist.
    std::unique_ptr<WindowPlotFeed> feed;
};

TEST_F(PlotFeedTest, EnabledMonitorsGainOneVoltageAndOneActivityPointPerTick)
{
    Monitor(2).Voltage = 1.25;
    Monitor(2).Activity = 0.5;
    Monitor(4).Voltage = 2.0;

    feed->PlotData();
    // Moving the clock gives the second point its own X, which the checks below read at index 1.
    clock.now += kOneSecond;
    feed->PlotData();

    for (int n = 1; n <= Devices::Count; ++n) {
        SCOPED_TRACE(n);
        const int expected = devices.Device(n).IsEnabled() ? 2 : 0;
        EXPECT_EQ(VoltageLine(n).PointCount(), expected);
        EXPECT_EQ(ActivityLine(n).PointCount(), expected);
    }
    EXPECT_EQ(VoltageLine(2).XValue(1), clock.now);
    EXPECT_EQ(VoltageLine(2).YValue(1), 1.25);
    EXPECT_EQ(ActivityLine(2).XValue(1), clock.now);
    EXPECT_EQ(ActivityLine(2).YValue(1), 0.5);
    EXPECT_EQ(VoltageLine(4).YValue(0), 2.0);
    // Points carry no label and the line's own colour.
    EXPECT_EQ(VoltageLine(2).PointLabel(0), QString());
    EXPECT_FALSE(VoltageLine(2).HasPointColors());
}

// One case: the unit index saved for the chart, the unit text the monitor reports, its reading,
// the Y expected on the chart and the axis caption expected.
struct UnitCase
{
    const char *name;
    int chartUnit;
    QStringView reportedUnit;
    double activity;
    double plotted;
    QString caption;
};

class PlotFeedUnitTest : public PlotFeedTest, public testing::WithParamInterface<UnitCase>
{};

TEST_P(PlotFeedUnitTest, ActivityIsPlottedInTheChartUnitItsAxisNames)
{
    const UnitCase &c = GetParam();
    TDeviceRecord &device = Monitor(3, c.chartUnit);
    device.Units.SetText(c.reportedUnit);
    device.Activity = c.activity;

    // Only the reset applies a chosen unit's caption, so it runs before the tick.
    feed->Setcharts();
    feed->PlotData();

    ASSERT_EQ(ActivityLine(3).PointCount(), 1);
    EXPECT_DOUBLE_EQ(ActivityLine(3).YValue(0), c.plotted);
    EXPECT_EQ(AxisCaption(3), c.caption);
    // The plotted value is the reading times the unit's factor. For example, 0.25 in unit 0 gives
    // 250 and in unit 2 gives 0.00025, while an index of -1 or 3 leaves it as read.
    EXPECT_EQ(ActivityFactor(c.chartUnit) * c.activity, ActivityLine(3).YValue(0));
}

INSTANTIATE_TEST_SUITE_P(Units, PlotFeedUnitTest,
                         testing::Values(UnitCase{"milli", 0, u"Ci/m³", 0.25, 250, "Activity (mCi/m³)"},
                                         UnitCase{"plain", 1, u"Ci/m³", 0.25, 0.25, "Activity (Ci/m³)"},
                                         UnitCase{"kilo", 2, u"Ci/m³", 0.25, 0.00025, "Activity (kCi/m³)"},
                                         // Becquerel figures are scaled all the same.
                                         UnitCase{"becquerelInMilli", 0, u"Bq/m³", 3, 3000, "Activity (mCi/m³)"},
                                         // No unit chosen (typed text saves -1), or one beyond the list: the monitor's
                                         // own figures in the unit it reports.
                                         UnitCase{"noneChosen", -1, u"Bq/m³", 0.25, 0.25, "Activity (Bq/m³)"},
                                         UnitCase{"beyondTheList", 3, u"Ci/m³", 0.25, 0.25, "Activity (Ci/m³)"},
                                         UnitCase{"noneChosenNothingReported", -1, u"", 0.25, 0.25, "Activity"}),
                         [](const testing::TestParamInfo<UnitCase> &info) { return info.param.name; });

TEST_F(PlotFeedTest, WithoutAChartUnitTheAxisFollowsTheUnitTheMonitorReports)
{
    TDeviceRecord &device = Monitor(1, -1);
    feed->Setcharts();
    EXPECT_EQ(AxisCaption(1), QStringLiteral("Activity (Ci/m³)"));

    // With no chosen unit each tick reads the reported unit again, so a change in the monitor's
    // units renames the axis at once.
    device.Units.SetText(DeviceUnitNames[1]);
    feed->PlotData();
    EXPECT_EQ(AxisCaption(1), QStringLiteral("Activity (Bq/m³)"));

    // A chosen unit keeps its caption until the next reset.
    device.ChartUnit = 0;
    feed->PlotData();
    EXPECT_EQ(AxisCaption(1), QStringLiteral("Activity (Bq/m³)"));
}

TEST_F(PlotFeedTest, LinesKeepADayOfSecondsAndOneMore)
{
    Monitor(1);
    // Filled exactly to the threshold, the tick adds without dropping, which leaves 86401 points.
    FillLines(1, PlotFeed::MaxPointsBeforeAdd);
    feed->PlotData();
    EXPECT_EQ(VoltageLine(1).PointCount(), 86401) << "the threshold is passed only above 86400";

    for (int tick = 0; tick < 2; ++tick) {
        // Each later tick drops the oldest point before adding, so the old second point becomes
        // the first and the new one sits last at index 86400.
        const double oldestKept = VoltageLine(1).XValue(1);
        clock.now += kOneSecond;
        feed->PlotData();
        for (TChartSeries *line : {&VoltageLine(1), &ActivityLine(1)}) {
            EXPECT_EQ(line->PointCount(), 86401);
            EXPECT_EQ(line->XValue(0), oldestKept);
            EXPECT_EQ(line->XValue(86400), clock.now);
        }
    }
}

TEST_F(PlotFeedTest, ClockSetBackPlacesThePointByItsTimeAndTheOldestStillGoes)
{
    Monitor(1);
    FillLines(1, 86401);
    const double oldest = VoltageLine(1).XValue(0);
    const double second = VoltageLine(1).XValue(1);

    // Back by an hour and a half second: between the points an hour and one and two seconds old.
    clock.now -= 3600.5 * kOneSecond;
    feed->PlotData();

    for (TChartSeries *line : {&VoltageLine(1), &ActivityLine(1)}) {
        ASSERT_EQ(line->PointCount(), 86401);
        EXPECT_EQ(line->XValue(0), second);
        EXPECT_NE(line->XValue(0), oldest);
        // With the oldest gone, the 82800 points older than the new time take indices 0 to 82799.
        // The new point lands at 82800, and the point 3600 seconds old follows it.
        const int placed = 86400 - 3600; // after the oldest has gone
        EXPECT_EQ(line->XValue(placed), clock.now);
        EXPECT_LT(line->XValue(placed - 1), clock.now);
        EXPECT_GT(line->XValue(placed + 1), clock.now);
    }
}

TEST_F(PlotFeedTest, SetchartsEmptiesAndRenamesTheActivityChartsOfEnabledMonitorsOnly)
{
    Monitor(1, 0);
    Monitor(2, 2);
    // Monitor 3 has a chosen unit but stays disabled, so the reset leaves its chart and caption
    // alone.
    devices.Device(3).ChartUnit = 0; // disabled
    for (int n = 1; n <= Devices::Count; ++n)
        FillLines(n, 5);

    feed->Setcharts();

    EXPECT_EQ(ActivityLine(1).PointCount(), 0);
    EXPECT_EQ(ActivityLine(2).PointCount(), 0);
    EXPECT_EQ(AxisCaption(1), QStringLiteral("Activity (mCi/m³)"));
    EXPECT_EQ(AxisCaption(2), QStringLiteral("Activity (kCi/m³)"));
    for (int n : {3, 4}) {
        EXPECT_EQ(ActivityLine(n).PointCount(), 5) << n;
        EXPECT_EQ(AxisCaption(n), QStringLiteral("Activity (Ci/m³)")) << "as designed";
    }
    for (int n = 1; n <= Devices::Count; ++n)
        EXPECT_EQ(VoltageLine(n).PointCount(), 5) << "the voltage chart keeps its points";
}

TEST_F(PlotFeedTest, LinesDeletedOrRetypedInTheEditorAreSkippedOrKeepTakingPoints)
{
    for (int n = 1; n <= Devices::Count; ++n)
        Monitor(n).Voltage = n;
    FillLines(2, 86401);
    feed->PlotData();

    // The user deletes the last voltage line and Kyr3's activity line, and turns Kyr2's voltage
    // line into bars and Kyr1's activity line into an area.
    delete &VoltageLine(4);
    delete &ActivityLine(3);
    // ChangeSeriesType returns the replacement series, which the checks below find at the position
    // of the line it replaced.
    TChartSeries &bars = ChangeSeriesType(VoltageLine(2), TBarSeries::staticMetaObject);
    TChartSeries &area = ChangeSeriesType(ActivityLine(1), TAreaSeries::staticMetaObject);

    for (int tick = 0; tick < 3; ++tick) {
        clock.now += kOneSecond;
        EXPECT_NO_THROW(feed->PlotData());
    }
    EXPECT_EQ(voltage.SeriesList().Count(), 3);
    EXPECT_EQ(activity[2]->SeriesList().Count(), 0);
    EXPECT_EQ(&VoltageLine(2), &bars);
    // The bars took Kyr2's full day of 86401 points, and each tick adds one and drops one. The
    // count holds, and the last point carries Kyr2's voltage of 2.
    EXPECT_EQ(bars.PointCount(), 86401) << "the rolling day goes on";
    EXPECT_EQ(bars.XValue(86400), clock.now);
    EXPECT_EQ(bars.YValue(86400), 2);
    EXPECT_EQ(&ActivityLine(1), &area);
    // The area and Kyr3's voltage line each had one point from the first tick and gain one per
    // later tick: 1 + 3 = 4.
    EXPECT_EQ(area.PointCount(), 4);
    EXPECT_EQ(VoltageLine(3).PointCount(), 4);

    // Nothing the charts draw is upset either.
    for (TChart *chart : {&voltage, activity[0].get(), activity[2].get()}) {
        chart->resize(600, 300);
        QImage image(600, 300, QImage::Format_RGB32);
        QPainter painter(&image);
        EXPECT_NO_THROW(chart->DrawTo(painter, TRect{0, 0, 600, 300}));
    }
}

} // namespace
} // namespace kyr
