#include "termination_watcher.h"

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
    , descriptor_(signalfd(-1, &blocked, SFD_NONBLOCK | SFD_CLOEXEC))
    , notifier_(descriptor_, QSocketNotifier::Read)
{
    connect(&notifier_, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);
}

TerminationWatcher::~TerminationWatcher()
{
    notifier_.setEnabled(false);
    ::close(descriptor_);
}

void TerminationWatcher::readSignal()
{
    signalfd_siginfo info;
    if (::read(descriptor_, &info, sizeof info) == sizeof info)
        emit terminationRequested();
}

} // namespace kyr::sim
