/*
 * A table view that tracks its one open cell editor. A delegate reports each editor as it is
 * created, and the view keeps it in a guarded pointer. The closeEditor override clears that
 * pointer and tells whether the edit was posted. Post and Cancel act on that editor from outside
 * the view, and EditCurrent opens one on the current cell.
 */
#include "chart/editor/series_data_grid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace kyr {

namespace {

// Tells the grid which editor is open, so that the navigator can post or cancel it.
class TEditorWatch : public QStyledItemDelegate
{
public:
    using TOpened = std::function<void(QWidget *editor, const QModelIndex &cell)>;

    TEditorWatch(TOpened opened, QObject *parent) : QStyledItemDelegate(parent), m_opened(std::move(opened)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The editor is reported on every creation, before it is returned to the view.
        m_opened(editor, index);
        return editor;
    }

private:
    TOpened m_opened;
};

constexpr int RowHeight = 18;

} // namespace

TSeriesDataGrid::TSeriesDataGrid(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("ChartGrid"));
    setItemDelegate(
        new TEditorWatch([this](QWidget *editor, const QModelIndex &cell) { EditorOpened(editor, cell); }, this));
    verticalHeader()->hide();
    // Fixed rows: the view then never measures the rows it does not show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setSelectionMode(SingleSelection);
    // Any key typed on a cell opens its editor, as do a double click and the platform's edit key.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(false);
}

void TSeriesDataGrid::EditorOpened(QWidget *editor, const QModelIndex &cell)
{
    m_editor = editor;
    emit EditingStarted(cell);
}

bool TSeriesDataGrid::EditCurrent()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(model()->flags(current) & Qt::ItemIsEditable))
        return false;
    edit(current);
    // edit may open no editor; IsEditing tells whether the delegate reported one.
    return IsEditing();
}

void TSeriesDataGrid::Post()
{
    if (QWidget *editor = m_editor) {
        // commitData writes the editor's text to the model before the editor closes.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TSeriesDataGrid::Cancel()
{
    if (QWidget *editor = m_editor)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TSeriesDataGrid::MoveCurrentInPlace(const QModelIndex &cell)
{
    const bool scrolls = hasAutoScroll();
    // Auto-scroll is off only while the current index moves; then it is set back to what it was.
    setAutoScroll(false);
    setCurrentIndex(cell);
    setAutoScroll(scrolls);
}

void TSeriesDataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Only the tracked editor clears the pointer and emits EditingEnded; any other editor closes
    // without a signal.
    if (editor == m_editor) {
        m_editor = nullptr;
        emit EditingEnded(hint != QAbstractItemDelegate::RevertModelCache);
    }
}

} // namespace kyr
