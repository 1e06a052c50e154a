#pragma once

#include "kyrsim/fault_mode.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kyr::sim {

inline constexpr int kMaxMonitors = 4;

struct MonitorConfig
{
    QHostAddress address;
    quint16 port = 0; // 0: any free port
    FaultMode fault = FaultMode::Normal;
    int unitCode = 0; // 0: Ci/m³, 1: Bq/m³
};

struct SimOptions
{
    std::vector<MonitorConfig> monitors; // monitor n at index n - 1
    std::optional<std::uint64_t> seed; // none: a fresh random seed per run
    bool constant = false;
};

struct CommandLine
{
    enum class Action { Run, ShowHelp, UsageError };
    Action action = Action::UsageError;
    SimOptions options;
    QString text; // the help text, or what is wrong with the arguments
};

// Reads the simulator's arguments (arguments[0] is the program name). Only IPv4 loopback addresses
// (127.0.0.0/8) are accepted, so the simulator can never answer on a real network.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace kyr::sim
