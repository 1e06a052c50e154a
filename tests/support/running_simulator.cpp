/*
 * Runs a simulator on its own QThread while the constructor waits on a promise that run fulfils
 * with the start error or the endpoints. The simulator lives on that thread's stack, and the
 * destructor's quit and wait end its event loop so it is destroyed on that thread.
 */
#include "support/running_simulator.h"

#include "kyrsim/simulator.h"

namespace kyr::sim::test {

RunningSimulator::RunningSimulator(SimOptions options) : m_options(std::move(options))
{
    std::future<Started> started = m_started.get_future();
    start();
    Started outcome = started.get();
    m_startError = std::move(outcome.error);
    m_endpoints = std::move(outcome.endpoints);
}

RunningSimulator::~RunningSimulator()
{
    quit();
    wait();
}

void RunningSimulator::run()
{
    Simulator simulator(m_options);
    std::optional<QString> error = simulator.start();
    const bool started = !error;
    // Set before exec, so the constructor's wait never depends on the event loop; after a failed
    // start run returns without one.
    m_started.set_value({std::move(error), simulator.endpoints()});
    if (started)
        exec();
}

SimOptions constantMonitors(const std::vector<FaultMode> &faults)
{
    SimOptions options;
    options.constant = true;
    for (const FaultMode fault : faults) {
        MonitorConfig monitor;
        monitor.address = QHostAddress::LocalHost;
        monitor.fault = fault;
        options.monitors.push_back(monitor);
    }
    return options;
}

} // namespace kyr::sim::test
