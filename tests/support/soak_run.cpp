/*
 * Drives the monitor window's polling, plotting and logging against four healthy simulated
 * monitors for many ticks, with a fake clock instead of real time. The constructor builds the
 * charts and reply boxes, points each device at its simulator endpoint when the simulator started,
 * and then wires a WindowPlotFeed and a PollCycle that calls back into this object's PlotData. Run
 * advances the clock one second per tick, starts a poll, waits in a local event loop for the
 * answers and appends the devices to the log. LoggedLines, VoltagePoints and ResidentBytes let a
 * test watch growth over a run.
 */
#include "support/soak_run.h"

#include "app/window/monitor_charts.h"
#include "app/window/reply_box.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "platform/format_settings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRect>

#include <unistd.h>

#include <cstdio>

namespace kyr::test {
namespace {

// TDateTime counts days, so one second is 1/86400 of a day.
constexpr double kSecond = 1.0 / 86400.0;
// A loopback connect is there at once; the poll's own limit would make every tick last 50 ms.
constexpr std::chrono::milliseconds kLoopbackConnectLimit{5};

sim::SimOptions FourHealthyMonitors()
{
    return sim::test::constantMonitors(
        {sim::FaultMode::Normal, sim::FaultMode::Normal, sim::FaultMode::Normal, sim::FaultMode::Normal});
}

} // namespace

SoakRun::SoakRun(const QString &basePath, TDateTime start)
    : m_simulator(FourHealthyMonitors())
    , m_log(basePath, m_clock, FormatSettings::Posix())
{
    // Half a second past the full second, so the log's time texts never sit on a rounding edge.
    m_clock.now = start + 0.5 * kSecond;
    ApplyMonitorChartLook(m_voltageChart);
    DesignVoltageChart(m_voltageChart);
    // Plain pointers lent to the feed and the poll cycle; the charts and boxes stay owned by the
    // members.
    std::array<TChart *, Devices::Count> activityCharts{};
    std::array<ReplyBox *, Devices::Count> replyBoxes{};
    for (int number = 1; number <= Devices::Count; ++number) {
        ApplyMonitorChartLook(m_activityCharts[number - 1]);
        DesignActivityChart(m_activityCharts[number - 1], number);
        activityCharts[number - 1] = &m_activityCharts[number - 1];
        m_replyBoxes[number - 1] = std::make_unique<TReplyBox>(QStringLiteral("MemoKyr%1").arg(number),
                                                               QRect(472 + 160 * (number - 1), 100, 145, 317), nullptr);
        replyBoxes[number - 1] = m_replyBoxes[number - 1].get();
        // If the simulator failed to start, the devices are left untouched.
        if (!m_simulator.startError()) {
            const sim::Endpoint &monitor = m_simulator.monitor(number);
            TDeviceRecord &device = m_devices.Device(number);
            device.Enabled = 1;
            device.IPAddress.SetText(monitor.address.toString() + u':' + QString::number(monitor.port));
            device.ChartUnit = 1;
        }
    }
    m_plotFeed = std::make_unique<WindowPlotFeed>(m_devices, m_clock, m_voltageChart, activityCharts);
    m_plotFeed->Setcharts();
    m_poll = std::make_unique<PollCycle>(m_devices, FormatSettings::Posix(), replyBoxes, m_errorLabel,
                                         static_cast<DataPlotter &>(*this));
    m_poll->SetConnectTimeLimit(kLoopbackConnectLimit);
}

SoakRun::~SoakRun() = default;

void SoakRun::PlotData()
{
    m_plotFeed->PlotData();
}

void SoakRun::Run(int count)
{
    QEventLoop answered;
    QObject::connect(m_poll.get(), &PollCycle::AnswersReady, &answered, &QEventLoop::quit);
    for (int tick = 0; tick < count; ++tick) {
        m_clock.now += kSecond;
        m_poll->GetTimerTimer();
        // exec blocks until AnswersReady quits the loop, so it is entered only while Exchanging
        // reports an exchange in flight.
        if (m_poll->Exchanging())
            answered.exec();
        m_poll->TakeAnswers();
        m_log.Append(m_devices);
        ++m_ticks;
    }
}

qint64 SoakRun::LoggedLines() const
{
    constexpr int kBannerLines = 4;
    qint64 lines = 0;
    const QDir folder(m_log.DirectoryPath());
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Lines are counted as CR LF pairs minus the four banner lines, so a file with 64 pairs
        // adds 60; files that cannot be opened are skipped.
        lines += file.readAll().count("\r\n") - kBannerLines;
    }
    return lines;
}

int SoakRun::VoltagePoints() const
{
    // Reads the first series of the voltage chart, so the chart must have at least one series.
    return m_voltageChart.SeriesList().At(0)->PointCount();
}

qint64 ResidentBytes()
{
    // The second field of /proc/self/statm is the resident page count; 2500 pages of 4096 bytes
    // give 10240000, and an unreadable file gives 0.
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<qint64>(pages) * ::sysconf(_SC_PAGESIZE);
}

} // namespace kyr::test
