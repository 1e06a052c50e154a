#pragma once

#include "endpoint.h"
#include "sim_options.h"

#include <QThread>

#include <future>
#include <optional>
#include <vector>

namespace kyr::sim::test {

// A simulator serving from a thread of its own, so that a test can talk to it with blocking
// sockets. It has started (or failed to) when the constructor returns; it stops with the object.
class RunningSimulator : public QThread {
public:
    explicit RunningSimulator(SimOptions options);
    ~RunningSimulator() override;

    const std::optional<QString> &startError() const { return startError_; }
    const Endpoint &monitor(int number) const { return endpoints_.at(number - 1); }

protected:
    void run() override;

private:
    struct Started {
        std::optional<QString> error;
        std::vector<Endpoint> endpoints;
    };

    SimOptions options_;
    std::promise<Started> started_;
    std::optional<QString> startError_;
    std::vector<Endpoint> endpoints_;
};

// Options for monitors 1 to faults.size() on 127.0.0.1 at free ports, with constant readings.
SimOptions constantMonitors(const std::vector<FaultMode> &faults);

} // namespace kyr::sim::test
