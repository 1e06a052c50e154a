#pragma once

#include <QTimer>

#include <functional>

namespace kyr {

class ErrorDisplay;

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
