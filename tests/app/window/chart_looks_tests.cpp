// Chart looks kept between runs: saved, read over the design, refused files set aside, and the
// design brought back.

#include "app/window/chart_looks.h"
#include "app/window/monitor_charts.h"
#include "chart/file/native_chart_file.h"
#include "chart/render/chart.h"
#include "chart/render/chart_title.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// The design each chart is registered with: the shared monitor look, then the voltage chart's own
// design. A restored look, or one kept after a refused file, must match what this produces.
void Design(TChart &chart)
{
    ApplyMonitorChartLook(chart);
    DesignVoltageChart(chart);
}

struct DesignedChart
{
    DesignedChart()
    {
        // The object name gives the file name, ctVoltage.plw in the settings folder.
        chart.setObjectName(QStringLiteral("ctVoltage"));
        Design(chart);
    }
    TChart chart;
};

class ChartLooksTest : public testing::Test
{
protected:
    QString Settings() const { return m_folder.filePath(QStringLiteral("settings")); }
    TChartLooks MakeLooks(TChart &chart) const
    {
        TChartLooks looks(Settings());
        looks.Add(chart, Design);
        return looks;
    }

    QTemporaryDir m_folder;
    QStringList m_reports;
    // Collects every report, so a test can count them and read their text.
    TChartLooks::TReport m_report = [this](const QString &message) { m_reports.append(message); };
};

TEST_F(ChartLooksTest, AnEditedLookIsSavedAndReadOverTheNextDesign)
{
    DesignedChart running;
    TChartLooks looks = MakeLooks(running.chart);
    running.chart.Title()->SetText({QStringLiteral("Lab 3")});
    running.chart.SetBevelOuter(bvRaised);
    looks.Save(running.chart);
    // The test never creates the settings folder, so Save has made it.
    EXPECT_TRUE(QFile::exists(Settings() + QStringLiteral("/ctVoltage.plw")));

    DesignedChart next;
    // A point added before loading must survive the load, since only the look is read.
    next.chart.SeriesList().At(0)->AddPoint(45000, 1);
    TChartLooks nextLooks = MakeLooks(next.chart);
    nextLooks.LoadAll(m_report);
    EXPECT_EQ(m_reports, QStringList());
    EXPECT_EQ(next.chart.Title()->Text(), QStringList({"Lab 3"}));
    EXPECT_EQ(next.chart.BevelOuter(), bvRaised);
    EXPECT_EQ(next.chart.SeriesList().At(0)->PointCount(), 1);
    // The file holds only the look, the LookOnly bytes of the chart that saved it.
    EXPECT_EQ(QFile(nextLooks.FileOf(next.chart)).size(),
              ChartFileBytes(running.chart, TChartFileContent::LookOnly).size());
}

TEST_F(ChartLooksTest, AnUnreadableFileIsReportedOnceAndSetAsideAndTheDesignStays)
{
    ASSERT_TRUE(QDir().mkpath(Settings()));
    DesignedChart chart;
    TChartLooks looks = MakeLooks(chart.chart);
    QFile file(looks.FileOf(chart.chart));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a chart");
    file.close();
    const QByteArray designed = ChartFileBytes(chart.chart, TChartFileContent::LookOnly);

    looks.LoadAll(m_report);
    ASSERT_EQ(m_reports.size(), 1);
    // The report names the ".bad" file the unreadable one was renamed to.
    EXPECT_TRUE(m_reports.first().contains(QStringLiteral("ctVoltage.plw.bad")));
    EXPECT_EQ(ChartFileBytes(chart.chart, TChartFileContent::LookOnly), designed);
    EXPECT_FALSE(QFile::exists(looks.FileOf(chart.chart)));
    EXPECT_TRUE(QFile::exists(looks.FileOf(chart.chart) + QStringLiteral(".bad")));

    // With the file set aside, a second load finds nothing to report.
    looks.LoadAll(m_report);
    EXPECT_EQ(m_reports.size(), 1);
}

TEST_F(ChartLooksTest, RestoringTheDesignDeletesTheFileAndKeepsThePoints)
{
    DesignedChart chart;
    const QByteArray designed = ChartFileBytes(chart.chart, TChartFileContent::LookOnly);
    TChartLooks looks = MakeLooks(chart.chart);
    chart.chart.Title()->SetText({QStringLiteral("Edited")});
    chart.chart.SetView3D(true);
    // The point added here must outlast RestoreDesign, which resets only the look.
    chart.chart.SeriesList().At(2)->AddPoint(45000, 2);
    looks.Save(chart.chart);

    looks.RestoreDesign(chart.chart);
    EXPECT_FALSE(QFile::exists(looks.FileOf(chart.chart)));
    EXPECT_EQ(ChartFileBytes(chart.chart, TChartFileContent::LookOnly), designed);
    EXPECT_EQ(chart.chart.SeriesList().At(2)->PointCount(), 1);
}

TEST_F(ChartLooksTest, ASaveThatCannotBeWrittenRaises)
{
    DesignedChart chart;
    // Its parent folder "missing" does not exist, so Save cannot write the file and must throw.
    TChartLooks looks(m_folder.filePath(QStringLiteral("missing/settings")));
    looks.Add(chart.chart, Design);
    EXPECT_THROW(looks.Save(chart.chart), std::exception);
}

} // namespace
} // namespace kyr
