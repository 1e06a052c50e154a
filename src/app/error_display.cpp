/*
 * Shows an error in a critical box titled with the application name, one box at a time.
 */
#include "app/error_display.h"

#include "app/message_dialog.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace kyr {

QString ErrorBoxText(const QString &message)
{
    // Adds a full stop after a last character above '.' in code order: "Disk full" gets one, while
    // "Done." and "Stop!" get none.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

ErrorDisplay::ErrorDisplay(QWidget *dialogParent)
    : dialogParent_(dialogParent)
{
}

void ErrorDisplay::Show(const QString &message)
{
    if (showing_)
        return;
    showing_ = true;
    // Clears the flag however the box ends, a throw included.
    const auto closed = qScopeGuard([this] { showing_ = false; });
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(message),
                    QMessageBox::Ok, dialogParent_);
    box.setTextFormat(Qt::PlainText);
    ExecMessageDialog(box);
}

} // namespace kyr
