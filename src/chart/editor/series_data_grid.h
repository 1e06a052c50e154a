#pragma once

#include <QPointer>
#include <QTableView>

namespace kyr {

// The data page's grid: a table view whose open cell editor can be posted (its text written) or
// cancelled from outside, as the navigator does.
class TSeriesDataGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TSeriesDataGrid(QWidget *parent = nullptr);

    bool IsEditing() const { return m_editor != nullptr; }
    // Opens the editor of the current cell; false when it cannot be edited.
    bool EditCurrent();
    // Writes the open editor's text and closes it.
    void Post();
    // Closes the open editor without writing.
    void Cancel();
    // Makes `cell` current without scrolling to it, so that the view stays where the user left it.
    void MoveCurrentInPlace(const QModelIndex &cell);

signals:
    void EditingStarted(const QModelIndex &cell);
    // The editor closed; `posted` when its text was written (not when it was cancelled).
    void EditingEnded(bool posted);

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void EditorOpened(QWidget *editor, const QModelIndex &cell);

    QPointer<QWidget> m_editor;
};

} // namespace kyr
