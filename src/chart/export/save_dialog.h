#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace kyr {

// What a save dialog offers: the filter entries, the one preselected and the default extension.
struct TSaveRequest
{
    QStringList filters;
    int selectedFilter = 0;
    QString defaultSuffix;
};

struct TSaveChoice
{
    QString fileName;
    int filter = 0;
};

// Asks for a file to save: resizable, starting with an empty name, asking before it overwrites a
// file. Empty when the user cancels.
std::optional<TSaveChoice> AskSaveFileName(QWidget *parent, const TSaveRequest &request);

// Runs a save dialog that has been set up; answers whether a file was chosen. Tests put their own
// in, to look at the dialog and choose a file without a person.
using TSaveDialogRunner = std::function<bool(QFileDialog &dialog)>;
// An empty runner brings back the modal dialog.
void SetSaveDialogRunner(TSaveDialogRunner runner);

} // namespace kyr
