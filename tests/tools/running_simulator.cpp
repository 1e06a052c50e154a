/*
 * Runs a Simulator on a thread of its own and hands its start outcome back to the constructor
 * through a promise.
 */
#include "running_simulator.h"

#include "simulator.h"

namespace kyr::sim::test {

RunningSimulator::RunningSimulator(SimOptions options)
    : options_(std::move(options))
{
    std::future<Started> started = started_.get_future();
    start();
    // Blocks until run() has tried to start, so startError and the endpoints are set before the
    // constructor returns.
    Started outcome = started.get();
    startError_ = std::move(outcome.error);
    endpoints_ = std::move(outcome.endpoints);
}

RunningSimulator::~RunningSimulator()
{
    quit();
    wait();
}

void RunningSimulator::run()
{
    Simulator simulator(options_);
    std::optional<QString> error = simulator.start();
    const bool started = !error;
    started_.set_value({std::move(error), simulator.endpoints()});
    // The event loop runs only after a successful start. On failure run() returns at once, and the
    // thread ends.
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
