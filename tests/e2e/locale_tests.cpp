// The program in a lab whose locale writes numbers with a decimal comma.
#include "end_to_end_fixture.h"
#include "screen_probes.h"

#include <QLocale>

namespace kyr::e2e {
namespace {

// Monitors and simulator alike write JSON numbers with a point; the program reads them in any
// locale, and writes the log and labels the charts in its own.
TEST_F(EndToEndTest, CommaDecimalLocaleLogsAndPlotsTheRealReadings)
{
    UseLocale(QStringLiteral("de_DE.UTF-8"));
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 4}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);

    const QStringList lines = WaitForDataLines(3);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(SimulatorLogLine({1, 4}, u',').match(lines.last()).hasMatch()) << lines.join(u'\n').toStdString();
    const std::vector<DayFile> files = DayFiles();
    ASSERT_FALSE(files.empty());
    ASSERT_GE(files.front().lines.size(), 2);
    EXPECT_EQ(files.front().lines[1],
              QStringLiteral("Date:  ")
                  + QLocale(QStringLiteral("de_DE")).toString(files.front().date, QLocale::ShortFormat));

    // From the setup page round to the activity charts, then on to the voltage chart.
    ShowNextPage(*m_x, window, kRed);
    const QImage voltage = ShowNextPage(*m_x, window, kBlue);
    SaveScreenshot(voltage, QStringLiteral("e2e_voltage_chart_de_DE.png"));
    EXPECT_NEAR(PlottedVolts(voltage, kRed).value_or(-1), 1.01, kVoltsReadOffThePage);
    EXPECT_NEAR(PlottedVolts(voltage, kBlue).value_or(-1), 1.04, kVoltsReadOffThePage);
}

} // namespace
} // namespace kyr::e2e
