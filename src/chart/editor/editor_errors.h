#pragma once

#include <QString>

#include <functional>

namespace kyr {

// How an editor control reports a refused value. The application sets the handler once (the main
// window routes it to its general error display); without one, a critical message box is shown.
// Every control that writes a property catches the setter's exception around the write, reports it
// here, and shows the property's value again.
using TEditorErrorHandler = std::function<void(const QString &message)>;

// An empty handler brings back the message box.
void SetEditorErrorHandler(TEditorErrorHandler handler);
void ReportEditorError(const QString &message);

// Runs `write`; when it throws a standard exception, reports its message and returns false.
bool WriteOrReport(const std::function<void()> &write);

} // namespace kyr
