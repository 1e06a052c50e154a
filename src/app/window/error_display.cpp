/*
 * ErrorBoxText compares the last character with '.' by code, so "Done" becomes "Done." and
 * "Failed!" stays as it is.
 */
#include "app/window/error_display.h"

#include "app/window/message_dialog.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace kyr {

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

ErrorDisplay::ErrorDisplay(QWidget *dialogParent) : m_dialogParent(dialogParent)
{
}

void ErrorDisplay::Show(const QString &message)
{
    if (m_showing)
        return;
    m_showing = true;
    // The guard clears the flag however the dialog ends, even by a throw, so later errors are not
    // hidden for good.
    const auto closed = qScopeGuard([this] { m_showing = false; });
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(message), QMessageBox::Ok,
                    m_dialogParent);
    box.setTextFormat(Qt::PlainText);
    ExecMessageDialog(box);
}

} // namespace kyr
