#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <utility>

class QWidget;

namespace kyr {

// The text shown for an error: a full stop is added when the text's last character comes after
// the full stop in the character table, so a text ending in a letter or a digit gets one and a
// text ending in "!" or ")" does not.
QString ErrorBoxText(const QString &message);

// Runs a handler and returns the text of an error that escaped it, none when it ran through.
template <typename Handler>
std::optional<QString> ErrorOf(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
        return std::nullopt;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unexpected error");
    }
}

// Shows the errors that escape the program's handlers (timer ticks, clicks, the window's
// creation and close) in a modal box with the error icon, an OK button and the application's
// name as title; the program runs on afterwards.
//
// At most one box is open at a time. The timers go on ticking behind the box, so an error that
// repeats every tick (a data folder that cannot be written, say) would otherwise pile up a new
// box every second; an error raised while the box is open is not shown.
class ErrorDisplay
{
public:
    explicit ErrorDisplay(QWidget *dialogParent);

    ErrorDisplay(const ErrorDisplay &) = delete;
    ErrorDisplay &operator=(const ErrorDisplay &) = delete;

    void Show(const QString &message);
    bool IsShowing() const { return m_showing; }

    // Runs a handler; an error escaping it ends the handler, and the box is shown only once the
    // handler has been left.
    template <typename Handler>
    void Run(Handler &&handler)
    {
        if (const std::optional<QString> message = ErrorOf(std::forward<Handler>(handler)))
            Show(*message);
    }

private:
    QWidget *m_dialogParent;
    bool m_showing = false;
};

} // namespace kyr
