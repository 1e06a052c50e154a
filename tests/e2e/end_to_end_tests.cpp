// The real program, run the way a person runs it: on an X display, against virtual monitors.
#include "app/monitor/devices.h"
#include "app/monitor/settings_file.h"
#include "end_to_end_fixture.h"
#include "screen_probes.h"

#include <QImage>

namespace kyr::e2e {
namespace {

// Pixels dark enough to be text, inside the reply box of monitor n. The box lies at
// (472 + 160 (n - 1), 100) on the setup page, which starts below the tab row of the outer
// pages at (8, 24) in the window; the area probed keeps clear of the box's frame.
int TextPixelsInReplyBox(const QImage &window, int number)
{
    const QRect area(8 + 472 + 160 * (number - 1) + 8, 24 + 100 + 30, 120, 90);
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(window.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
}

TEST_F(EndToEndTest, RepliesOfTheEnabledMonitorsFillTheirBoxesAndTheLog)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 3}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);

    const QStringList lines = WaitForDataLines(3);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(SimulatorLogLine({1, 3}, u'.').match(lines.last()).hasMatch()) << lines.join(u'\n').toStdString();

    const QImage screenshot = m_x->Grab(window);
    SaveScreenshot(screenshot, QStringLiteral("e2e_setup_page.png"));
    ASSERT_FALSE(screenshot.isNull());
    EXPECT_GT(TextPixelsInReplyBox(screenshot, 1), 0);
    EXPECT_EQ(TextPixelsInReplyBox(screenshot, 2), 0) << "monitor 2 is not polled";
    EXPECT_GT(TextPixelsInReplyBox(screenshot, 3), 0);
}

TEST_F(EndToEndTest, ChartsPlotTheReadingsOfThePolledMonitors)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 4}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    ASSERT_GE(WaitForDataLines(2).size(), 2) << "two polls make a line";

    // The window opens on the setup page, the last one; Ctrl+Tab goes round to the activity
    // charts (Kyr1 shown), then on to the voltage chart.
    const QImage activity = ShowNextPage(*m_x, window, kRed);
    SaveScreenshot(activity, QStringLiteral("e2e_activity_chart.png"));
    EXPECT_GE(PixelsOfColor(activity, kRed, kBelowLegends), 200) << "monitor 1's activity";

    const QImage voltage = ShowNextPage(*m_x, window, kBlue);
    SaveScreenshot(voltage, QStringLiteral("e2e_voltage_chart.png"));
    EXPECT_GE(PixelsOfColor(voltage, kRed, kBelowLegends), 200) << "monitor 1's voltage";
    EXPECT_GE(PixelsOfColor(voltage, kBlue, kBelowLegends), 200) << "monitor 4's voltage";
    EXPECT_EQ(PixelsOfColor(voltage, kLime, kBelowLegends), 0) << "monitor 2 is not polled";
    EXPECT_EQ(PixelsOfColor(voltage, kDarkRed, kBelowLegends), 0) << "monitor 3 is not polled";
    EXPECT_NEAR(PlottedVolts(voltage, kRed).value_or(-1), 1.01, kVoltsReadOffThePage);
    EXPECT_NEAR(PlottedVolts(voltage, kBlue).value_or(-1), 1.04, kVoltsReadOffThePage);
}

TEST_F(EndToEndTest, ClosingWithYesSavesTheSettingsAndEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 3}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    ASSERT_FALSE(WaitForDataLines(1).isEmpty()) << "the log runs once a poll has been made";

    m_x->RequestClose(window);
    const xcb_window_t confirm = m_x->WaitForWindow(QStringLiteral("Confirm"), kPatience);
    ASSERT_NE(confirm, XCB_WINDOW_NONE);
    m_x->TypeKey(confirm, kKeyReturn); // Yes is the default answer

    ASSERT_TRUE(m_program.waitForFinished(int(kPatience.count())));
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0);
    // The save keeps the latest readings too.
    Devices saved;
    ReadSettingsFile(SettingsPath(), saved);
    EXPECT_EQ(saved.Device(1).Enabled, 1);
    EXPECT_EQ(saved.Device(1).Voltage, 1.01);
    EXPECT_EQ(saved.Device(2).Enabled, 0);
    EXPECT_EQ(saved.Device(3).Voltage, 1.03);
}

TEST_F(EndToEndTest, ClosingWithNoKeepsTheProgramRunningAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({2}));
    const QByteArray before = SettingsBytes();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);

    m_x->RequestClose(window);
    const xcb_window_t confirm = m_x->WaitForWindow(QStringLiteral("Confirm"), kPatience);
    ASSERT_NE(confirm, XCB_WINDOW_NONE);
    m_x->TypeKey(confirm, kKeyEscape);
    ASSERT_TRUE(m_x->WaitUntilGone(QStringLiteral("Confirm"), kPatience));

    // Still running and logging.
    const qsizetype linesSoFar = DataLines().size();
    EXPECT_GT(WaitForDataLines(int(linesSoFar) + 1).size(), linesSoFar);
    EXPECT_EQ(m_program.state(), QProcess::Running);
    EXPECT_NE(m_x->FindWindow(kMainWindow), XCB_WINDOW_NONE);
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(EndToEndTest, MissingSettingsFileIsReportedBeforeTheWindowOpens)
{
    // Without a settings file the program polls the monitors' default addresses on the lab
    // network: that must not happen from a test unless nothing can leave this machine.
    if (!m_isolated)
        GTEST_SKIP() << "no loopback-only network: " << m_whyNotIsolated;
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    const xcb_window_t missing = m_x->WaitForWindow(QStringLiteral("Error"), kPatience);
    ASSERT_NE(missing, XCB_WINDOW_NONE);
    EXPECT_EQ(m_x->FindWindow(kMainWindow), XCB_WINDOW_NONE);
    m_x->TypeKey(missing, kKeyReturn);

    EXPECT_NE(m_x->WaitForWindow(kMainWindow, kPatience), XCB_WINDOW_NONE);
    EXPECT_TRUE(SettingsBytes().isEmpty()) << "nothing is written before the first save";
}

} // namespace
} // namespace kyr::e2e
