/*
 * Turns SIGINT and SIGTERM into a Qt signal: the signals are blocked so they stay pending, and a
 * signalfd watched by a QSocketNotifier hands them to the event loop.
 */
#include "kyrsim/termination_watcher.h"

#include <sys/signalfd.h>
#include <unistd.h>

namespace kyr::sim {

sigset_t blockTerminationSignals()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    return blocked;
}

TerminationWatcher::TerminationWatcher(const sigset_t &blocked, QObject *parent)
    : QObject(parent)
    , m_descriptor(signalfd(-1, &blocked, SFD_NONBLOCK | SFD_CLOEXEC))
    , m_notifier(m_descriptor, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);
}

TerminationWatcher::~TerminationWatcher()
{
    // Disabled before the close so that the notifier never watches a closed descriptor.
    m_notifier.setEnabled(false);
    ::close(m_descriptor);
}

void TerminationWatcher::readSignal()
{
    signalfd_siginfo info;
    if (::read(m_descriptor, &info, sizeof info) == sizeof info)
        emit terminationRequested();
}

} // namespace kyr::sim
