#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <signal.h>

namespace kyr::sim {

// Blocks SIGINT and SIGTERM for the process, so that they can be taken from the event loop.
// Call before any thread starts; returns the blocked set for TerminationWatcher.
sigset_t blockTerminationSignals();

// Reports a blocked SIGINT or SIGTERM through the event loop, so the program can end cleanly.
class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(const sigset_t &blocked, QObject *parent = nullptr);
    ~TerminationWatcher() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    int m_descriptor;
    QSocketNotifier m_notifier;
};

} // namespace kyr::sim
