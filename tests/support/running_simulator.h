#pragma once

#include "kyrsim/endpoint.h"
#include "kyrsim/sim_options.h"

#include <QThread>

#include <future>
#include <optional>
#include <vector>

namespace kyr::sim::test {

// A simulator serving from a thread of its own, so that a test can talk to it with blocking
// sockets. It has started (or failed to) when the constructor returns; it stops with the object.
class RunningSimulator : public QThread
{
public:
    explicit RunningSimulator(SimOptions options);
    ~RunningSimulator() override;

    const std::optional<QString> &startError() const { return m_startError; }
    const Endpoint &monitor(int number) const { return m_endpoints.at(number - 1); }

protected:
    void run() override;

private:
    struct Started
    {
        std::optional<QString> error;
        std::vector<Endpoint> endpoints;
    };

    SimOptions m_options;
    std::promise<Started> m_started;
    std::optional<QString> m_startError;
    std::vector<Endpoint> m_endpoints;
};

// Options for monitors 1 to faults.size() on 127.0.0.1 at free ports, with constant readings.
SimOptions constantMonitors(const std::vector<FaultMode> &faults);

} // namespace kyr::sim::test
