/*
 * Runs a save dialog set up from a request and reports the chosen file and filter; a replaceable
 * runner stands in for the modal exec.
 */
#include "chart/export/save_dialog.h"

#include <QFileDialog>

namespace kyr {
namespace {

TSaveDialogRunner &Runner()
{
    static TSaveDialogRunner runner;
    return runner;
}

} // namespace

std::optional<TSaveChoice> AskSaveFileName(QWidget *parent, const TSaveRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters(request.filters);
    // value() gives an empty string for an out-of-range selectedFilter, so nothing matching is
    // preselected then.
    dialog.selectNameFilter(request.filters.value(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    const bool chosen = Runner() ? Runner()(dialog) : dialog.exec() == QDialog::Accepted;
    if (!chosen || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TSaveChoice{dialog.selectedFiles().first(),
                       static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter()))};
}

void SetSaveDialogRunner(TSaveDialogRunner runner)
{
    Runner() = std::move(runner);
}

} // namespace kyr
