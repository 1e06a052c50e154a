// The main window's handlers: the Edit Chart buttons and the poll tick on the reply boxes.
#include "app/window/reply_box.h"
#include "chart/editor/chart_editor.h"
#include "chart/editor/editor_errors.h"
#include "main_window_fixture.h"
#include "message_box_driver.h"
#include "support/qt_printers.h"
#include "support/running_simulator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace kyr {
namespace {

using sim::FaultMode;
using test::MainWindowTest;

TEST_F(MainWindowTest, EditChartButtonsRunTheEditorOfTheirChartThenFocusTheOuterPages)
{
    WriteSettings(QuietDevices());
    TfrmMain &window = OpenWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Each chart is expected to have an editor named <chart>Editor and a button <chart>Edit, and
    // to open a dialog titled "Editing <chart>".
    for (const QString chart : {"ctActKyr1", "ctActKyr2", "ctActKyr3", "ctActKyr4", "ctVoltage"}) {
        SCOPED_TRACE(chart.toStdString());
        const auto &editor = Find<TChartEditor>(chart + QStringLiteral("Editor"));
        EXPECT_EQ(editor.Chart(), &Find(chart));

        // Focus is moved to an address edit first, so the check below shows that focus went to the
        // pages and did not just stay where it was.
        Find(QStringLiteral("IPKyr1")).setFocus();
        QString opened;
        // The click runs the dialog modally and returns only once it closes. The dialog is
        // therefore read and closed from a zero-delay timer, which fires inside the dialog's own
        // event loop.
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            opened = dialog->windowTitle();
            dialog->close();
        });
        Find<QPushButton>(chart + QStringLiteral("Edit")).click();
        EXPECT_EQ(opened, QStringLiteral("Editing ") + chart);
        // The window's keyboard focus, which it has again once it is active after the dialog.
        const QWidget &pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        // A tab widget with a focus proxy hands its focus to that proxy, so either widget is
        // accepted.
        EXPECT_EQ(window.focusWidget(), pages.focusProxy() ? pages.focusProxy() : &pages);
    }
}

TEST_F(MainWindowTest, ValuesTheChartEditorRefusesAreShownInTheErrorBox)
{
    WriteSettings(QuietDevices());
    OpenWindow();
    test::MessageBoxDriver driver;

    // The reported text has no final full stop; the box is expected to show it with one added.
    ReportEditorError(QStringLiteral("Axis Maximum Value must be >= Minimum"));

    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen().front().text, QStringLiteral("Axis Maximum Value must be >= Minimum."));
    EXPECT_EQ(driver.Seen().front().icon, QMessageBox::Critical);
}

TEST_F(MainWindowTest, PollTickShowsTheRepliesAndTakesTheReadingsFromTheBoxes)
{
    // Monitor 1 answers normally, monitor 2 is absent and monitor 3 answers not found. Monitor 4
    // keeps its QuietDevices setup and is disabled.
    sim::test::RunningSimulator simulator(
        sim::test::constantMonitors({FaultMode::Normal, FaultMode::Absent, FaultMode::NotFound}));
    ASSERT_FALSE(simulator.startError());
    TfrmMain &window = OpenWindowPolling(simulator, 3);

    ASSERT_NO_FATAL_FAILURE(Poll());

    const QStringList replyLines = Find<TReplyBox>(QStringLiteral("MemoKyr1")).Lines();
    // The failure message joins the lines with "|" so the whole box is visible in one line.
    ASSERT_EQ(replyLines.size(), 5) << replyLines.join(u'|').toStdString();
    EXPECT_EQ(replyLines[0], QStringLiteral("Device: kyrsim-1"));
    EXPECT_EQ(window.DeviceTable().Device(1).Voltage, 1.01);
    EXPECT_EQ(window.DeviceTable().Device(1).Activity, 0.001);
    EXPECT_EQ(Find<TReplyBox>(QStringLiteral("MemoKyr2")).Lines(), QStringList{QStringLiteral("Connect Error")});
    EXPECT_EQ(Find<TReplyBox>(QStringLiteral("MemoKyr3")).Lines(), QStringList{QStringLiteral("Get Error")});
    EXPECT_TRUE(Find<TReplyBox>(QStringLiteral("MemoKyr4")).Lines().isEmpty());
    // After this single tick the error total reads 1, even though two reply boxes show an error
    // line.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl_error")).text(), QStringLiteral("1"));
}

// Once the close has saved, a poll still waiting for a monitor is never taken in and neither
// timer ticks again: nothing changes behind the saved settings.
TEST_F(MainWindowTest, ClosingWhileAMonitorIsAskedEndsPollingAndLogging)
{
    sim::test::RunningSimulator simulator(sim::test::constantMonitors({FaultMode::Hang}));
    ASSERT_FALSE(simulator.startError());
    TfrmMain &window = OpenWindowPolling(simulator, 1);
    window.show();
    // The poll is started by hand. The hanging monitor keeps it open, so the close below happens
    // in the middle of a poll.
    window.GetTimerTimer();
    ASSERT_TRUE(window.Polling());

    test::MessageBoxDriver driver(test::MessageBoxDriver::ClickButton(QMessageBox::Yes));
    window.close();

    ASSERT_FALSE(window.isVisible());
    EXPECT_FALSE(Find<QTimer>(QStringLiteral("GetTimer")).isActive());
    EXPECT_FALSE(Find<QTimer>(QStringLiteral("SaveTimer")).isActive());
    QTest::qWait(3500); // the hanging monitor's GET has failed by now
    // An empty reply box and an unchanged total of 0 show that the late failure was dropped and
    // not reported.
    EXPECT_TRUE(Find<TReplyBox>(QStringLiteral("MemoKyr1")).Lines().isEmpty());
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl_error")).text(), QStringLiteral("0"));
}

TEST_F(MainWindowTest, ErrorTotalGrowsWithItsNumber)
{
    WriteSettings(QuietDevices());
    TfrmMain &window = OpenWindow();
    const auto &errorTotal = Find<QLabel>(QStringLiteral("lbl_error"));

    // The error total is written through SetCaption. Six digits check that the label widens to fit
    // them and does not cut them off.
    window.SetCaption(QStringLiteral("123456"));

    EXPECT_EQ(errorTotal.text(), QStringLiteral("123456"));
    EXPECT_GE(errorTotal.width(), QFontMetrics(errorTotal.font()).horizontalAdvance(QStringLiteral("123456")));
}

} // namespace
} // namespace kyr
