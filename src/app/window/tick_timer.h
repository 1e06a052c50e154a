#pragma once

#include <QTimer>

#include <functional>

namespace kyr {

class ErrorDisplay;

// Runs a handler that the event loop called, such as a timer's tick. An error escaping it is
// shown by `errors` from the event loop once the handler has returned (through `context`), and
// not at all while an error box is open: a handler that fails at every tick then neither stacks
// boxes nor, by showing its box from within the tick, holds back its own timer.
void RunEventHandler(const std::function<void()> &handler, ErrorDisplay &errors, QObject &context);

// A periodic timer of the main window. Qt runs a tick to its end before the timer can tick
// again, even when the handler opens a dialog, and does not make up ticks that were missed.
// An error escaping the handler is shown by the error display once the tick has ended, so
// that the timer goes on ticking behind the error box.
class TickTimer : public QTimer
{
    Q_OBJECT

public:
    TickTimer(const QString &name, std::function<void()> handler, ErrorDisplay &errors, QObject *parent);

private:
    void Tick();

    std::function<void()> m_handler;
    ErrorDisplay &m_errors;
};

} // namespace kyr
