/*
 * Keeps one process-wide error handler in a function-local static and routes editor errors to it.
 * When no handler is set, it falls back to a critical message box at the shared message position.
 */
#include "chart/editor/editor_errors.h"

#include "chart/editor/editor_prompts.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace kyr {
namespace {

TEditorErrorHandler &Handler()
{
    static TEditorErrorHandler handler;
    return handler;
}

void ShowMessageBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.move(MessagePosition);
    box.exec();
}

} // namespace

void SetEditorErrorHandler(TEditorErrorHandler handler)
{
    Handler() = std::move(handler);
}

void ReportEditorError(const QString &message)
{
    if (Handler())
        Handler()(message);
    else
        ShowMessageBox(message);
}

bool WriteOrReport(const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const std::exception &error) {
        // Only std::exception and its subclasses are caught here; any other exception goes on to
        // the caller.
        ReportEditorError(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace kyr
