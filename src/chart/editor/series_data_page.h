#pragma once

#include "chart/editor/data_navigator.h"
#include "chart/render/chart_listener.h"
#include "chart/series/chart_series.h"
#include "chart/series/point_tracker.h"

#include <QPointer>
#include <QWidget>

class QTimer;

namespace kyr {

class TCustomChart;
class TSeriesDataGrid;
class TSeriesDataModel;

// The "Data" page: every point of every series in a grid, with a navigator bar. "Insert" adds a
// point to the series of the current column, a copy of the current point, and opens its Y value
// for editing; "Cancel" takes an inserted point back until it is posted. "Delete" deletes the
// current point of that series. While the page is shown it follows the points the program keeps
// adding, once a second, except while a value is being edited.
//
// Between two catch-ups the program moves the points under the grid's rows (a full line loses its
// first point with every new one). So the page holds on to points, not rows: the current cell's
// point, which the current cell follows when the grid catches up and which the buttons act on;
// the point being edited (pinned in the model); and the point "Insert" added.
class TSeriesDataPage : public QWidget, private TChartListener
{
    Q_OBJECT

public:
    static constexpr int RefreshInterval = 1000; // ms

    explicit TSeriesDataPage(TCustomChart &chart, QWidget *parent = nullptr);
    ~TSeriesDataPage() override;

    TSeriesDataGrid &Grid() const { return *m_grid; }
    TSeriesDataModel &Model() const { return *m_model; }
    TDataNavigator &Navigator() const { return *m_navigator; }

    void Run(TDataNavigator::Button button);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ChartSeriesEvent(TCustomChartPanel &chart, TChartSeries &series, TChartSeriesEventKind kind) override;
    // Follows the point the current cell shows now.
    void PinCurrentPoint();
    void MoveToRow(int row);
    void EditCurrentPoint();
    void InsertPoint();
    void DeletePoint();
    // Deletes the point "Insert" added, when it was not posted.
    void TakeBackInsert();
    void ForgetInsert();
    void Refresh();
    // Shows the points as they are now, the current cell on the point it showed.
    void CatchUp();
    // Widths from the texts of the first row, so that no row is measured.
    void FitColumns();
    void UpdateNavigator();

    QPointer<TCustomChart> m_chart;
    TSeriesDataModel *m_model;
    TSeriesDataGrid *m_grid;
    TDataNavigator *m_navigator;
    QTimer *m_refresh;
    TPointTracker m_current;
    // The point "Insert" added and the point it copies, until its value is posted or cancelled.
    TPointTracker m_inserted;
    TPointTracker m_insertedFrom;
};

} // namespace kyr
