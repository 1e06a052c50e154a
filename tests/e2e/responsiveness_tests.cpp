// The window stays responsive whatever the monitors do: the program reports, once a second, how
// late its event loop answered, while it polls monitors that hang, drip, stall or refuse.
#include "end_to_end_fixture.h"
#include "screen_probes.h"

#include <QFile>
#include <QTest>

#include <algorithm>

namespace kyr::e2e {
namespace {

// How long each run watches the window once it is up.
constexpr std::chrono::seconds kWatch = 30s;
// The worst delay a person would not notice on a click or a repaint.
constexpr int kResponsiveMs = 100;

class ResponsivenessTest : public EndToEndTest
{
protected:
    // Starts the program polling all four monitors with the latency report on, and waits until it
    // has logged a line: the start-up's own work is done then.
    void StartPollingAllFour()
    {
        ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 2, 3, 4}));
        SetProgramVariable(QStringLiteral("KYRGRAPH_REPORT_LATENCY"), ReportPath());
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        m_window = m_x->WaitForWindow(kMainWindow, kPatience);
        ASSERT_NE(m_window, XCB_WINDOW_NONE);
        ASSERT_FALSE(WaitForDataLines(1).isEmpty());
    }

    // Watches for kWatch; returns the worst delay the program reported meanwhile.
    int WorstDelayWhileWatching()
    {
        const qsizetype before = ReportedDelays().size();
        QTest::qWait(int(std::chrono::milliseconds(kWatch).count()));
        const QList<int> delays = ReportedDelays().mid(before);
        EXPECT_GE(delays.size(), kWatch.count() - 2) << "one report a second";
        return delays.isEmpty() ? -1 : *std::max_element(delays.begin(), delays.end());
    }

    QList<int> ReportedDelays() const
    {
        QFile report(ReportPath());
        if (!report.open(QIODevice::ReadOnly))
            return {};
        QList<int> delays;
        for (const QByteArray &line : report.readAll().split('\n')) {
            if (const QList<QByteArray> fields = line.split(' '); fields.size() == 2)
                delays.append(fields[1].toInt());
        }
        return delays;
    }

    QString ReportPath() const { return m_home.filePath(QStringLiteral("latency.txt")); }

    xcb_window_t m_window = XCB_WINDOW_NONE;
};

TEST_F(ResponsivenessTest, WindowAnswersAtOnceWhileEveryMonitorMisbehaves)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator(
        {QStringLiteral("hang"), QStringLiteral("drip"), QStringLiteral("error-stall"), QStringLiteral("absent")}));
    ASSERT_NO_FATAL_FAILURE(StartPollingAllFour());
    const qsizetype linesBefore = DataLines().size();

    const int worst = WorstDelayWhileWatching();

    SaveScreenshot(m_x->Grab(m_window), QStringLiteral("e2e_misbehaving_monitors.png"));
    EXPECT_GE(worst, 0);
    EXPECT_LT(worst, kResponsiveMs) << "worst event-loop delay in ms";
    RecordProperty("WorstDelayMs", worst);
    // The log goes on at its own pace, with the readings the faults leave.
    EXPECT_GE(DataLines().size() - linesBefore, kWatch.count() - 2);
}

// Healthy monitors over the same time: no more delay, and a log line with their readings every
// second.
TEST_F(ResponsivenessTest, HealthyMonitorsAreLoggedEverySecond)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(StartPollingAllFour());
    const qsizetype linesBefore = DataLines().size();

    const int worst = WorstDelayWhileWatching();

    EXPECT_GE(worst, 0);
    EXPECT_LT(worst, kResponsiveMs) << "worst event-loop delay in ms";
    RecordProperty("WorstDelayMs", worst);
    const QStringList lines = DataLines().mid(linesBefore);
    EXPECT_GE(lines.size(), kWatch.count() - 1);
    const QRegularExpression healthy = SimulatorLogLine({1, 2, 3, 4}, u'.');
    QTime previous;
    for (const QString &line : lines) {
        EXPECT_TRUE(healthy.match(line).hasMatch()) << line.toStdString();
        const QTime time = QTime::fromString(line.left(8), QStringLiteral("hh:mm:ss"));
        if (previous.isValid()) {
            EXPECT_LE(previous.secsTo(time), 2) << "no second lost before " << line.toStdString();
        }
        previous = time;
    }
}

} // namespace
} // namespace kyr::e2e
