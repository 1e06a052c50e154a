#pragma once

#include "kyrsim/endpoint.h"
#include "kyrsim/sim_options.h"

#include <QObject>

#include <optional>
#include <vector>

namespace kyr::sim {

class MonitorServer;

// The virtual monitors of one simulator run, all served from the thread that owns this object.
class Simulator : public QObject
{
    Q_OBJECT

public:
    explicit Simulator(const SimOptions &options, QObject *parent = nullptr);

    // Starts every monitor, or none: on failure the monitors started so far are stopped and the
    // first error is returned.
    std::optional<QString> start();
    std::vector<Endpoint> endpoints() const;

private:
    std::vector<MonitorServer *> m_monitors;
};

} // namespace kyr::sim
