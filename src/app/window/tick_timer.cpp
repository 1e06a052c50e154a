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
    RunEventHandler(m_handler, m_errors, *this);
}

void RunEventHandler(const std::function<void()> &handler, ErrorDisplay &errors, QObject &context)
{
    const std::optional<QString> message = ErrorOf(handler);
    if (!message || errors.IsShowing())
        return;
    // Shown from the event loop, not from within the handler: while a timer's tick is still
    // running, Qt would hold back that timer's next ticks for as long as the box stays open.
    QMetaObject::invokeMethod(
        &context, [&errors, text = *message] { errors.Show(text); }, Qt::QueuedConnection);
}

} // namespace kyr
