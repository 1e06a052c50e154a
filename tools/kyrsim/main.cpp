/*
 * Parses the command line, starts every virtual monitor, prints one readiness line per endpoint
 * and then runs the event loop until a termination signal makes the application quit. The exit
 * code is 0 after help, 2 for a usage error, 1 when the simulator cannot start, and otherwise the
 * event loop's result.
 */
#include "kyrsim/sim_options.h"
#include "kyrsim/simulator.h"
#include "kyrsim/termination_watcher.h"

#include <QCoreApplication>

#include <cstdio>

using namespace kyr::sim;

namespace {

void print(std::FILE *stream, const QString &text)
{
    // Flushed at once, because stdout is buffered when it goes to a pipe, and a reader waiting for
    // readiness lines would otherwise stall.
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // Called before the application object exists; the returned set is handed to the watcher
    // later.
    const sigset_t terminationSignals = blockTerminationSignals();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kyrsim"));

    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        print(stdout, commandLine.text);
        return 0;
    case CommandLine::Action::UsageError:
        print(stderr, QStringLiteral("kyrsim: %1\nTry 'kyrsim --help' for more information.").arg(commandLine.text));
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    Simulator simulator(commandLine.options);
    if (const auto error = simulator.start()) {
        print(stderr, QStringLiteral("kyrsim: ") + *error);
        return 1;
    }
    // The watcher is created only after a successful start, and quit is wired up before any
    // readiness line is printed.
    TerminationWatcher watcher(terminationSignals);
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &app, &QCoreApplication::quit);
    for (const Endpoint &endpoint : simulator.endpoints())
        print(stdout, readinessLine(endpoint));
    return QCoreApplication::exec();
}
