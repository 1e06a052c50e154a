/*
 * Keeps a grid of chart points and its navigator bar in step with a chart whose points keep
 * moving. The grid's editing signals, current-cell changes and model resets all lead to the same
 * few handlers, and each path ends by pinning the current point again and updating the buttons.
 * Catch-ups come from a timer that runs only while the page is shown and from the chart's
 * data-refreshed events; both wait while an editor is open. Three point trackers hold on to points
 * across catch-ups: m_current is the point the buttons act on, and m_inserted and m_insertedFrom
 * let a cancelled insert be deleted again.
 */
#include "chart/editor/series_data_page.h"

#include "chart/editor/editor_errors.h"
#include "chart/editor/series_data_grid.h"
#include "chart/editor/series_data_model.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QTimer>
#include <QVBoxLayout>

namespace kyr {

TSeriesDataPage::TSeriesDataPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(&chart)
    , m_model(new TSeriesDataModel(chart, this))
    , m_grid(new TSeriesDataGrid)
    , m_navigator(new TDataNavigator)
    , m_refresh(new QTimer(this))
{
    // The grid and the navigator are created without a parent; adding them to the layout reparents
    // them to the page.
    m_grid->setModel(m_model);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_navigator);
    layout->addWidget(m_grid, 1);

    connect(m_navigator, &TDataNavigator::Clicked, this, &TSeriesDataPage::Run);
    // Pinning when the editor opens makes the typed value go to the point the cell showed then,
    // even if later points shift its row.
    connect(m_grid, &TSeriesDataGrid::EditingStarted, this, [this](const QModelIndex &cell) {
        m_model->PinEditedPoint(cell);
        UpdateNavigator();
    });
    // Unpin comes first, so the model no longer holds the edited cell while an unposted insert is
    // deleted and the grid refreshes.
    connect(m_grid, &TSeriesDataGrid::EditingEnded, this, [this](bool posted) {
        m_model->Unpin();
        if (posted)
            ForgetInsert();
        else
            TakeBackInsert();
        UpdateNavigator();
    });
    // A current-cell change and a model reset both pin the point again and update the buttons; a
    // reset also refits the widths, since the columns may be new.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TSeriesDataPage::PinCurrentPoint);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TSeriesDataPage::UpdateNavigator);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TSeriesDataPage::PinCurrentPoint);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TSeriesDataPage::UpdateNavigator);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TSeriesDataPage::FitColumns);
    // The timer is started only in showEvent, so a page that was never shown never polls the
    // chart.
    m_refresh->setInterval(RefreshInterval);
    connect(m_refresh, &QTimer::timeout, this, &TSeriesDataPage::Refresh);
    // The page listens to the chart; the destructor unregisters only while the QPointer still
    // points at a live chart.
    chart.AddListener(*this);
    // Column count above 1 means at least one series; the first cell is then row 0 of its first
    // column, which FitColumns measures next.
    if (m_model->columnCount() > 1 && m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 1));
    FitColumns();
    UpdateNavigator();
}

TSeriesDataPage::~TSeriesDataPage()
{
    if (m_chart)
        m_chart->RemoveListener(*this);
}

void TSeriesDataPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Catching up at once means a page shown again does not wait a full interval before it shows
    // the points.
    Refresh();
    m_refresh->start();
}

void TSeriesDataPage::hideEvent(QHideEvent *event)
{
    m_refresh->stop();
    QWidget::hideEvent(event);
}

void TSeriesDataPage::ChartSeriesEvent(TCustomChartPanel & /*chart*/, TChartSeries & /*series*/,
                                       TChartSeriesEventKind kind)
{
    // Any other kind of event leaves the page as it is; points added by the program are picked up
    // by the timer.
    if (kind == seDataRefreshed) {
        Refresh();
    } else if (kind == seAdded || kind == seRemoved || kind == seOrderSwapped) {
        // The columns change under an open editor: it closes, and an inserted point stays.
        ForgetInsert();
        m_grid->Cancel();
        m_model->Refresh();
        UpdateNavigator();
    }
}

void TSeriesDataPage::Refresh()
{
    // An open editor keeps its cell; the grid catches up once it is closed.
    if (m_grid->IsEditing())
        return;
    CatchUp();
}

void TSeriesDataPage::CatchUp()
{
    // Rows removed at the end may take the current cell along: its point is read first.
    const int point = m_current.Point();
    m_model->Refresh();
    const QModelIndex current = m_grid->currentIndex();
    if (point >= 0 && current.isValid() && current.row() != point)
        m_grid->MoveCurrentInPlace(current.siblingAtRow(point));
    // A point deleted meanwhile leaves the cell where it was, on the point it shows now.
    PinCurrentPoint();
    UpdateNavigator();
}

void TSeriesDataPage::PinCurrentPoint()
{
    const QModelIndex current = m_grid->currentIndex();
    // max(..., 1) makes the row number column and a missing current cell (column -1) follow the
    // first series' column.
    m_current.Follow(m_model->SeriesOf(std::max(current.column(), 1)), current.row());
}

void TSeriesDataPage::FitColumns()
{
    constexpr int Padding = 12;
    constexpr int LabelWidth = 60;
    constexpr int ColorWidth = 40;
    // Only the font is measured, plus one cell per column, so the time this takes does not grow
    // with the number of points.
    const QFontMetrics metrics = m_grid->fontMetrics();
    m_grid->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("000000")) + Padding);
    for (int column = 1; column < m_model->columnCount(); ++column) {
        int width = LabelWidth;
        switch (m_model->FieldOf(column)) {
        case TSeriesDataModel::Field::X:
        case TSeriesDataModel::Field::Y: {
            // With no rows the index is invalid and its data reads as an empty string, so the
            // "0.00000" width wins.
            const QString sample = m_model->index(0, column).data().toString();
            width = std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(QStringLiteral("0.00000")))
                + Padding;
            break;
        }
        case TSeriesDataModel::Field::Color:
            width = ColorWidth;
            break;
        case TSeriesDataModel::Field::Label:
            break;
        }
        m_grid->setColumnWidth(column, width);
    }
}

void TSeriesDataPage::Run(TDataNavigator::Button button)
{
    // Row -1 when there is no current cell; MoveToRow clamps whatever is derived from it.
    const int row = m_grid->currentIndex().row();
    switch (button) {
    case TDataNavigator::First:
        MoveToRow(0);
        break;
    case TDataNavigator::Prior:
        MoveToRow(row - 1);
        break;
    case TDataNavigator::Next:
        MoveToRow(row + 1);
        break;
    case TDataNavigator::Last:
        MoveToRow(m_model->rowCount() - 1);
        break;
    case TDataNavigator::Insert:
        InsertPoint();
        break;
    case TDataNavigator::Delete:
        DeletePoint();
        break;
    case TDataNavigator::Edit:
        EditCurrentPoint();
        break;
    case TDataNavigator::Post:
        m_grid->Post();
        break;
    case TDataNavigator::Cancel:
        m_grid->Cancel();
        break;
    case TDataNavigator::ButtonCount:
        break;
    }
    // Every button can change the editing state or the current cell, so the bar is updated after
    // each one.
    UpdateNavigator();
}

void TSeriesDataPage::MoveToRow(int row)
{
    if (m_model->rowCount() == 0)
        return;
    // For example, Next on the last of 5 rows asks for row 5, which becomes 4; Prior with no
    // current cell asks for -2, which becomes 0.
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    const int column = std::max(m_grid->currentIndex().column(), 1);
    const QModelIndex target = m_model->index(row, std::min(column, m_model->columnCount() - 1));
    m_grid->setCurrentIndex(target);
    m_grid->scrollTo(target);
    // The cell may be the one current before, now on another point.
    PinCurrentPoint();
}

void TSeriesDataPage::EditCurrentPoint()
{
    // The catch-up below must not run under an open editor, for the same reason Refresh skips it.
    if (m_grid->IsEditing())
        return;
    // The editor opens on the cell that shows the current point now.
    CatchUp();
    m_grid->EditCurrent();
}

void TSeriesDataPage::InsertPoint()
{
    const QModelIndex current = m_grid->currentIndex();
    TChartSeries *series = m_model->SeriesOf(std::max(current.column(), 1));
    if (!series || m_grid->IsEditing())
        return;
    // From here on, `from` indexes the copied point; for a blank cell in a 3-point series on row
    // 7, the clamp below gives point 2.
    const int count = series->PointCount();
    int from = m_current.Point();
    if (from < 0) {
        // The current point was deleted since the grid caught up: there is nothing to copy.
        if (m_current.Series())
            return;
        // A blank cell below a shorter series copies its last point.
        from = std::clamp(current.row(), 0, count - 1);
    }
    // With no point to copy, the new point starts at (0, 0).
    const double x = count > 0 ? series->XValue(from) : 0;
    const double y = count > 0 ? series->YValue(from) : 0;
    // The source is tracked before the write, so a failed AddPoint is cleared by the same
    // ForgetInsert as a refused one.
    m_insertedFrom.Follow(series, from);
    int point = -1;
    // AddPoint returns the new point's index; below 0 counts as failure, as does a write
    // WriteOrReport reports.
    if (!WriteOrReport([&] { point = series->AddPoint(x, y); }) || point < 0) {
        ForgetInsert();
        return;
    }
    m_inserted.Follow(series, point);
    // The model is refreshed before IndexOf, so the row of the new point exists.
    m_model->Refresh();
    const QModelIndex cell = m_model->IndexOf(*series, point, TSeriesDataModel::Field::Y);
    m_grid->setCurrentIndex(cell);
    m_grid->scrollTo(cell);
    // When no editor opens, the point stays but can no longer be taken back by "Cancel".
    if (!m_grid->EditCurrent())
        ForgetInsert();
}

void TSeriesDataPage::DeletePoint()
{
    const QModelIndex current = m_grid->currentIndex();
    // Unlike Insert, column 0 gives no series here, so Delete does nothing on the row number
    // column.
    TChartSeries *series = m_model->SeriesOf(current.column());
    // The tracked point, not the grid row, is deleted, so the point the user selected goes even
    // after the rows have moved.
    const int point = m_current.Point();
    if (!series || point < 0 || m_grid->IsEditing())
        return;
    WriteOrReport([&] { series->DeletePoint(point); });
    m_model->Refresh();
    // The cell lands on the point that moved into the deleted one's place, or on the last row when
    // it was the last point.
    MoveToRow(point);
}

void TSeriesDataPage::TakeBackInsert()
{
    TChartSeries *series = m_inserted.Series();
    const int point = m_inserted.Point();
    if (series && point >= 0) {
        WriteOrReport([&] { series->DeletePoint(point); });
        m_model->Refresh();
        // The cell returns to the copied point, or to the inserted point's old row when the copied
        // point is gone.
        MoveToRow(m_insertedFrom.Point() >= 0 ? m_insertedFrom.Point() : point);
    }
    // The trackers are released in every case, including when the inserted point had already been
    // deleted.
    ForgetInsert();
}

void TSeriesDataPage::ForgetInsert()
{
    m_inserted.Release();
    m_insertedFrom.Release();
}

void TSeriesDataPage::UpdateNavigator()
{
    const QModelIndex current = m_grid->currentIndex();
    const int rows = m_model->rowCount();
    const bool editing = m_grid->IsEditing();
    const TChartSeries *series = m_model->SeriesOf(current.column());
    // False on the row number column and on blank cells below a shorter series, so Delete and Edit
    // are off there.
    const bool onPoint = series && current.row() >= 0 && current.row() < series->PointCount();
    m_navigator->SetEnabled(TDataNavigator::First, !editing && current.row() > 0);
    m_navigator->SetEnabled(TDataNavigator::Prior, !editing && current.row() > 0);
    // With no current cell the row is -1, so Next and Last are on whenever there is a row to go
    // to.
    m_navigator->SetEnabled(TDataNavigator::Next, !editing && current.row() < rows - 1);
    m_navigator->SetEnabled(TDataNavigator::Last, !editing && current.row() < rows - 1);
    // Uses the same max(..., 1) as InsertPoint, so Insert is enabled exactly when InsertPoint has
    // a series to add to.
    m_navigator->SetEnabled(TDataNavigator::Insert, !editing && m_model->SeriesOf(std::max(current.column(), 1)));
    m_navigator->SetEnabled(TDataNavigator::Delete, !editing && onPoint);
    m_navigator->SetEnabled(TDataNavigator::Edit,
                            !editing && onPoint && (m_model->flags(current) & Qt::ItemIsEditable));
    m_navigator->SetEnabled(TDataNavigator::Post, editing);
    m_navigator->SetEnabled(TDataNavigator::Cancel, editing);
}

} // namespace kyr
