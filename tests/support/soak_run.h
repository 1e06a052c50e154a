#pragma once

#include "app/monitor/data_log.h"
#include "app/monitor/devices.h"
#include "app/monitor/poll_cycle.h"
#include "app/window/window_plot_feed.h"
#include "chart/render/chart.h"
#include "support/fake_clock.h"
#include "support/fake_poll_view.h"
#include "support/running_simulator.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace kyr {
class TReplyBox;
}

namespace kyr::test {

// The monitor program's work of one second, as fast as it goes: a poll of four simulated
// monitors with the reply boxes, the plot feed into charts designed as the window's, and a log
// line, against a clock that moves on one second per tick. Nothing is drawn.
class SoakRun : private DataPlotter
{
public:
    // Logs below basePath; the first tick is one second after start.
    SoakRun(const QString &basePath, TDateTime start);
    ~SoakRun();

    SoakRun(const SoakRun &) = delete;
    SoakRun &operator=(const SoakRun &) = delete;

    // Whether the simulator could start, and why not.
    const std::optional<QString> &StartError() const { return m_simulator.startError(); }

    // Runs `count` more ticks. A tick's file error escapes.
    void Run(int count);

    int Ticks() const { return m_ticks; }
    const PollCycle &Poll() const { return *m_poll; }
    const Devices &DeviceTable() const { return m_devices; }
    // The data lines of every day file so far, banners not counted.
    qint64 LoggedLines() const;
    // Points of monitor 1's voltage line.
    int VoltagePoints() const;

private:
    void PlotData() override;

    sim::test::RunningSimulator m_simulator;
    FakeClock m_clock;
    Devices m_devices;
    TChart m_voltageChart;
    std::array<TChart, Devices::Count> m_activityCharts;
    std::array<std::unique_ptr<TReplyBox>, Devices::Count> m_replyBoxes;
    FakeErrorLabel m_errorLabel;
    std::unique_ptr<WindowPlotFeed> m_plotFeed;
    std::unique_ptr<PollCycle> m_poll;
    DataLog m_log;
    int m_ticks = 0;
};

// The resident memory of this process, in bytes.
qint64 ResidentBytes();

} // namespace kyr::test
