#include "app/window/tick_timer.h"

#include "app/window/error_display.h"

#include <utility>

namespace kyr {

TickTimer::TickTimer(const QString &name, std::function<void()> handler, ErrorDisplay &errors, QObject *parent)
    : QTimer(parent)
    , m_handler(std::move(handler))
    , m_errors(errors)
{
    setObjectName(name);
    connect(this, &QTimer::timeout, this, &TickTimer::Tick);
}

void TickTimer::Tick()
{
    const std::optional<QString> message = ErrorOf(m_handler);
    if (!message || m_errors.IsShowing())
        return; // an error raised while the error box is open is not stacked on top of it
    // Shown from the event loop, not from within this tick: while the tick is still running,
    // Qt would hold back this timer's next ticks for as long as the box stays open.
    QMetaObject::invokeMethod(
        this, [this, text = *message] { m_errors.Show(text); }, Qt::QueuedConnection);
}

} // namespace kyr
