#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace kyr {

// Where the program's message dialogs open on the screen.
inline constexpr QPoint MessagePosition(350, 300);

// The questions the chart editor asks, as modal boxes at the program's message position.

// A Yes/No question; true for Yes.
bool AskYesNo(QWidget *parent, const QString &question);
// An input box prefilled with `text`; nothing when cancelled.
std::optional<QString> AskText(QWidget *parent, const QString &caption, const QString &prompt, const QString &text);

} // namespace kyr
