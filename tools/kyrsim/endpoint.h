#pragma once

#include <QHostAddress>
#include <QString>

namespace kyr::sim {

// Where monitor n can be reached once the simulator has started.
struct Endpoint
{
    int number = 0;
    QHostAddress address;
    quint16 port = 0;
    bool listening = false; // false for an absent monitor: its port is held but refuses connections
};

// "listening <n> <address>:<port>", or "absent <n> <address>:<port>" for an absent monitor.
QString readinessLine(const Endpoint &endpoint);

} // namespace kyr::sim
