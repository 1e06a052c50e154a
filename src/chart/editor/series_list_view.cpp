/*
 * Sets up the series table and turns input into three signals: bare Insert and Delete emit
 * AddRequested and DeleteRequested, and a plain left-button drag from one row onto another emits
 * RowDropped. The press stores the start row in m_draggedRow, moves set m_dragging once the
 * pointer leaves that row, and the release decides on a drop and resets both.
 */
#include "chart/editor/series_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kyr {

TSeriesListView::TSeriesListView(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("LBSeries"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setIconSize(QSize(RowHeight - 4, RowHeight - 4));
    setWordWrap(false);
}

void TSeriesListView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // Widths are applied after the base setModel, once the header has a section per model column;
    // the last column then stretches past its 216 pixels.
    for (int column = 0; column < int(std::size(ColumnWidths)); ++column)
        setColumnWidth(column, ColumnWidths[column]);
    horizontalHeader()->setStretchLastSection(true);
}

void TSeriesListView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier)
        emit AddRequested();
    else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)
        emit DeleteRequested();
    else
        QTableView::keyPressEvent(event);
}

void TSeriesListView::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    const bool plainLeft
        = event->button() == Qt::LeftButton && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    m_draggedRow = plainLeft ? rowAt(event->position().toPoint().y()) : -1;
    QTableView::mousePressEvent(event);
}

void TSeriesListView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_draggedRow < 0 || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // A drag moves a series, it does not stretch the selection.
    const int row = rowAt(event->position().toPoint().y());
    // The move is not passed on, so a drag leaves the selection as the press made it; once
    // started, the drag stays on even back over its own row.
    m_dragging = m_dragging || row != m_draggedRow;
    viewport()->setCursor(m_dragging && row >= 0 ? Qt::DragMoveCursor : Qt::ArrowCursor);
}

void TSeriesListView::mouseReleaseEvent(QMouseEvent *event)
{
    const int target = rowAt(event->position().toPoint().y());
    const int dragged = m_draggedRow;
    // Dragging row 2 and releasing over row 0 emits RowDropped(2, 0); releasing on row 2 or below
    // the last row emits nothing.
    const bool dropped = m_dragging && event->button() == Qt::LeftButton && target >= 0 && target != dragged;
    m_draggedRow = -1;
    m_dragging = false;
    viewport()->unsetCursor();
    QTableView::mouseReleaseEvent(event);
    if (dropped)
        emit RowDropped(dragged, target);
}

} // namespace kyr
