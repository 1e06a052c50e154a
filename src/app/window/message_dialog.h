#pragma once

#include <QMessageBox>
#include <QPoint>

namespace kyr {

// The program's message dialogs open with their top-left corner at this screen position.
inline constexpr QPoint MessageDialogPosition(350, 300);

// Runs the dialog modally at MessageDialogPosition; returns the button that closed it (the
// escape button when the dialog was closed without a choice).
QMessageBox::StandardButton ExecMessageDialog(QMessageBox &box);

} // namespace kyr
