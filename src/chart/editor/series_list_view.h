#pragma once

#include <QTableView>

namespace kyr {

// The list of the series list page: rows 24 pixels high, columns of 26, 16, 26 and 216 pixels, no
// headers. Dragging a row with the left button (no Shift or Ctrl) and dropping it on another row
// asks for the two to be exchanged. The Insert and Delete keys ask for a series to be added or the
// selected ones deleted.
class TSeriesListView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 24;
    static constexpr int ColumnWidths[] = {26, 16, 26, 216};

    explicit TSeriesListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

signals:
    void RowDropped(int draggedRow, int targetRow);
    void AddRequested();
    void DeleteRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_draggedRow = -1;
    bool m_dragging = false;
};

} // namespace kyr
