// The main window's five charts: their design, the poll tick feeding them, a save resetting the
// activity charts, and how they look with a few hours of points.
#include "app/window/reply_box.h"
#include "chart/canvas/chart_font.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"
#include "main_window_fixture.h"
#include "support/running_simulator.h"

#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <set>
#include <vector>

namespace kyr {
namespace {

using test::MainWindowTest;

// One designed line series: its object name, legend title and colour.
struct DesignedLine
{
    QString name;
    QString title;
    TColor color;
};

// maximum and increment are the left axis' fixed top and step. The minimum, -0.5, is the same for
// every chart.
struct DesignedChart
{
    QString name;
    QString title;
    double maximum;
    double increment;
    QString axisCaption;
    std::vector<DesignedLine> lines;
};

// The four activity charts follow one pattern: ctActKyr1 to ctActKyr4, each with a single red line
// named FastLineSeries2 to FastLineSeries5 for its monitor. The voltage chart holds one line per
// monitor, and FastLineSeries1 is monitor 1's.
std::vector<DesignedChart> DesignedCharts()
{
    std::vector<DesignedChart> charts;
    for (int n = 1; n <= 4; ++n) {
        const QString monitor = QStringLiteral("Kyr%1").arg(n);
        charts.push_back({QStringLiteral("ctActKyr%1").arg(n),
                          QStringLiteral("Tritium Activity - ") + monitor,
                          5,
                          0,
                          QStringLiteral("Activity (Ci/m³)"),
                          {{QStringLiteral("FastLineSeries%1").arg(n + 1), monitor, clRed}}});
    }
    charts.push_back({"ctVoltage",
                      "Kyr Voltage",
                      2.5,
                      0.02,
                      "Voltage (V)",
                      {{"FastLineSeries1", "Kyr1", clRed},
                       {"Series1", "Kyr2", clLime},
                       {"Series2", "Kyr3", 64},
                       {"Series3", "Kyr4", clBlue}}});
    return charts;
}

class MainWindowChartsTest : public MainWindowTest
{
protected:
    // Looks up the window's chart by object name.
    TChart &Chart(const QString &name) { return Find<TChart>(name); }
    // Series are taken by index in the chart's series list, in the order DesignedCharts gives
    // them.
    TChartSeries &Line(const QString &chart, int index) { return *Chart(chart).SeriesList().At(index); }
};

TEST_F(MainWindowChartsTest, ChartsCarryTheirDesign)
{
    WriteSettings(QuietDevices()); // every monitor disabled: the axis titles stay as designed
    OpenWindow();

    for (const DesignedChart &designed : DesignedCharts()) {
        SCOPED_TRACE(designed.name.toStdString());
        TChart &chart = Chart(designed.name);
        EXPECT_FALSE(chart.View3D());
        EXPECT_EQ(chart.BevelOuter(), bvNone);
        EXPECT_EQ(chart.Legend()->Alignment(), laTop);
        EXPECT_EQ(chart.Legend()->LegendStyle(), lsSeries);
        EXPECT_EQ(chart.Title()->Text(), QStringList{designed.title});
        EXPECT_EQ(chart.Title()->Font()->Color(), clBlack);
        EXPECT_EQ(chart.Title()->Font()->Size(), 16);
        EXPECT_EQ(chart.Title()->Font()->Style(), fsBold);

        const TChartAxis &bottom = *chart.BottomAxis();
        EXPECT_EQ(bottom.DateTimeFormat(), QStringLiteral("hh:mm:ss M/d/yy"));
        EXPECT_EQ(bottom.Increment(), 1.15740740740741e-05);
        EXPECT_TRUE(bottom.LabelsMultiLine());

        const TChartAxis &left = *chart.LeftAxis();
        // The left axis is entirely fixed, so it shows the designed range whatever the points.
        EXPECT_FALSE(left.Automatic() || left.AutomaticMaximum() || left.AutomaticMinimum());
        EXPECT_FALSE(left.ExactDateTime());
        EXPECT_EQ(left.Minimum(), -0.5);
        EXPECT_EQ(left.Maximum(), designed.maximum);
        EXPECT_EQ(left.Increment(), designed.increment);
        EXPECT_EQ(left.Title()->Caption(), designed.axisCaption);
        EXPECT_EQ(left.Title()->Font()->Size(), 12);
        EXPECT_EQ(left.Title()->Font()->Style(), fsBold);

        ASSERT_EQ(chart.SeriesList().Count(), int(designed.lines.size()));
        for (int i = 0; i < chart.SeriesList().Count(); ++i) {
            const DesignedLine &line = designed.lines[std::size_t(i)];
            SCOPED_TRACE(line.name.toStdString());
            // Every line must be a fast line series, not just any series.
            const auto *series = qobject_cast<const TFastLineSeries *>(chart.SeriesList().At(i));
            ASSERT_TRUE(series);
            EXPECT_EQ(series->objectName(), line.name);
            EXPECT_EQ(series->Title(), line.title);
            EXPECT_EQ(series->SeriesColor(), line.color);
            EXPECT_EQ(series->LinePen()->Color(), line.color);
            EXPECT_EQ(series->LinePen()->Width(), 2);
            EXPECT_FALSE(series->Marks()->Visible());
            EXPECT_EQ(series->Marks()->ArrowLength(), 8);
            EXPECT_TRUE(series->XValues()->DateTime());
            EXPECT_EQ(series->XValues()->Name(), QStringLiteral("X"));
            EXPECT_EQ(series->XValues()->Order(), loAscending);
            EXPECT_FALSE(series->YValues()->DateTime());
            EXPECT_EQ(series->YValues()->Name(), QStringLiteral("Y"));
            EXPECT_EQ(series->YValues()->Order(), loNone);
        }
    }
}

TEST_F(MainWindowChartsTest, PollTickFeedsTheChartsOfEnabledMonitorsAndASaveResetsTheirActivity)
{
    // Monitor 1 answers normally, and monitor 2 is absent from the simulator.
    sim::test::RunningSimulator simulator(
        sim::test::constantMonitors({sim::FaultMode::Normal, sim::FaultMode::Absent}));
    ASSERT_FALSE(simulator.startError());
    // Chart units: mCi/m³, Ci/m³, kCi/m³, Ci/m³.
    TfrmMain &window = OpenWindowPolling(simulator, 2);
    // A fixed clock lets the plotted X value be compared exactly. The expectations below treat
    // monitors 1 and 2 as enabled and monitors 3 and 4 as disabled.
    m_clock.Set(2026, 3, 7, 13, 5, 9);

    EXPECT_EQ(Chart("ctActKyr1").LeftAxis()->Title()->Caption(), QStringLiteral("Activity (mCi/m³)"));
    EXPECT_EQ(Chart("ctActKyr3").LeftAxis()->Title()->Caption(), QStringLiteral("Activity (Ci/m³)"))
        << "a disabled monitor's chart keeps its designed title";

    ASSERT_NO_FATAL_FAILURE(Poll());

    // Monitor 2 does not answer; its (reset) readings are plotted all the same.
    EXPECT_EQ(Find<TReplyBox>(QStringLiteral("MemoKyr2")).Lines(), QStringList{QStringLiteral("Connect Error")});
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Monitors 1 and 2 get one point each, on the voltage chart and on their activity chart.
        // Monitors 3 and 4 get none.
        const int expected = n <= 2 ? 1 : 0;
        EXPECT_EQ(Line(QStringLiteral("ctVoltage"), n - 1).PointCount(), expected);
        EXPECT_EQ(Line(QStringLiteral("ctActKyr%1").arg(n), 0).PointCount(), expected);
    }
    EXPECT_EQ(Line(QStringLiteral("ctVoltage"), 0).XValue(0), m_clock.now);
    EXPECT_DOUBLE_EQ(Line(QStringLiteral("ctVoltage"), 0).YValue(0), 1.01);
    EXPECT_DOUBLE_EQ(Line(QStringLiteral("ctActKyr1"), 0).YValue(0), 1.0) << "0.001 Ci/m³ in mCi/m³";

    window.btnSaveClick();

    // The save empties the enabled monitors' activity lines but leaves the voltage chart's points.
    EXPECT_EQ(Line(QStringLiteral("ctActKyr1"), 0).PointCount(), 0);
    EXPECT_EQ(Line(QStringLiteral("ctActKyr2"), 0).PointCount(), 0);
    EXPECT_EQ(Line(QStringLiteral("ctVoltage"), 0).PointCount(), 1);
    EXPECT_EQ(Line(QStringLiteral("ctVoltage"), 1).PointCount(), 1);
}

// A day's start of readings: three hours of one-second points from 10:00.
class FilledChartsTest : public MainWindowChartsTest
{
protected:
    // 3 * 3600 = 10800 points per line, one per second.
    static constexpr int Seconds = 3 * 3600;

    void SetUp() override
    {
        MainWindowChartsTest::SetUp();
        WriteSettings(QuietDevices());
        OpenWindow();
        // Stopping the poll timer keeps live polls from adding points to the filled lines.
        Find<QTimer>(QStringLiteral("GetTimer")).stop();
        const TDateTime start = CombineDateTime(EncodeDate(2026, 3, 7), EncodeTime(10, 0, 0, 0));
        for (int n = 0; n < 4; ++n) {
            Fill(Line(QStringLiteral("ctVoltage"), n), start, [n](int i) {
                // The centres 0.6, 1.0, 1.4 and 1.8 keep the four lines apart. Their swings add up
                // to at most 0.15 + 0.02, so the lines stay within 0.43 to 1.97, inside the
                // designed -0.5 to 2.5.
                return 0.6 + 0.4 * n + 0.15 * std::sin(i / (600.0 + 150 * n)) + 0.02 * std::sin(i * 1.7 + n);
            });
        }
        Fill(Line(QStringLiteral("ctActKyr2"), 0), start,
             [](int i) { return 1.5 + std::sin(i / 900.0) + 0.05 * std::sin(i * 2.3) + (i / 2400 == 2 ? 1.5 : 0); });
        Window().show();
    }

    template <typename Reading>
    static void Fill(TChartSeries &line, TDateTime start, Reading reading)
    {
        line.BeginBatch();
        for (int i = 0; i < Seconds; ++i)
            line.AddPoint(start + i * kOneSecond, reading(i));
        line.EndBatch();
    }

    // The chart as the window shows it on its page.
    QImage Shown(const QString &chartName, const QString &pageName, const QString &fileName)
    {
        // The chart's page is made current. The activity page TabSheet3 holds a second tab
        // control, whose page TabSheet6 is made current as well.
        Find<QTabWidget>(QStringLiteral("PageControl1")).setCurrentWidget(&Find(pageName));
        if (pageName == QStringLiteral("TabSheet3"))
            Find<QTabWidget>(QStringLiteral("PageControl2")).setCurrentWidget(&Find(QStringLiteral("TabSheet6")));
        const QImage image = Chart(chartName).grab().toImage();
        // When KYR_SCREENSHOT_DIR is set, the grab is also written there under fileName. The tests
        // use only the returned image.
        if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
            image.save(QString::fromLocal8Bit(folder) + u'/' + fileName);
        return image;
    }

    // Rows below the top of the bottom axis' labels that hold ink, in runs of neighbouring rows.
    static int InkRowRuns(const QImage &image, const TChart &chart)
    {
        const TRect plot = chart.PlotArea();
        int runs = 0;
        bool inRun = false;
        // Scans from the row where the bottom labels start down to the image's last row, but only
        // across the plot's width.
        for (int y = chart.BottomAxis()->LabelsPos(); y < image.height(); ++y) {
            bool ink = false;
            for (int x = plot.Left; x < plot.Right && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 100;
            // A run starts at an ink row that follows a blank one. Two-line labels therefore give
            // two runs: the time and the date.
            runs += ink && !inRun;
            inRun = ink;
        }
        return runs;
    }
};

TEST_F(FilledChartsTest, VoltageChartShowsFourColouredLinesWithTwoLineTimeLabels)
{
    const QImage image = Shown(QStringLiteral("ctVoltage"), QStringLiteral("TabSheet2"), QStringLiteral("voltage.png"));
    const TChart &chart = Chart(QStringLiteral("ctVoltage"));
    const TRect plot = chart.PlotArea();
    std::set<TColor> seen;
    // Starting one pixel in from the left and top edges skips the plot frame, so only pixels
    // inside the frame are collected.
    for (int y = plot.Top + 1; y < plot.Bottom; ++y)
        for (int x = plot.Left + 1; x < plot.Right; ++x)
            seen.insert(FromQColor(image.pixelColor(x, y)));
    // TColor(64) is the colour the design gives Kyr3's line.
    for (TColor color : {clRed, clLime, TColor(64), clBlue})
        EXPECT_TRUE(seen.count(color)) << "line in colour " << color;

    const TChartAxis &bottom = *chart.BottomAxis();
    // The label at the start of the axis splits into two text lines.
    EXPECT_EQ(TChartAxis::CountTextLines(bottom.LabelText(bottom.RangeMin())), 2);
    EXPECT_EQ(InkRowRuns(image, chart), 2) << "time and date on a line each";
    // Three hours of points must carry at least four ticks along the time axis.
    EXPECT_GE(bottom.TickPositions().Count(), 4);
}

TEST_F(FilledChartsTest, ActivityChartShowsItsRedLineWithinTheDesignedRange)
{
    const QImage image
        = Shown(QStringLiteral("ctActKyr2"), QStringLiteral("TabSheet3"), QStringLiteral("activity.png"));
    const TChart &chart = Chart(QStringLiteral("ctActKyr2"));
    const TRect plot = chart.PlotArea();
    // The fixed axis keeps -0.5 to 5 even with the filled points.
    EXPECT_EQ(chart.LeftAxis()->RangeMin(), -0.5);
    EXPECT_EQ(chart.LeftAxis()->RangeMax(), 5);
    int red = 0;
    for (int x = plot.Left + 1; x < plot.Right; ++x)
        for (int y = plot.Top + 1; y < plot.Bottom; ++y)
            red += FromQColor(image.pixelColor(x, y)) == clRed;
    // More red pixels than the plot is wide means a line crosses the plot, not a few stray pixels.
    EXPECT_GT(red, plot.Width()) << "a line across the plot";
    // The activity chart's time labels also take two rows: time and date.
    EXPECT_EQ(InkRowRuns(image, chart), 2);
}

} // namespace
} // namespace kyr
