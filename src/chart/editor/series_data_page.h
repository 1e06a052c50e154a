#pragma once

#include "chart/editor/data_navigator.h"
#include "chart/render/chart_listener.h"
#include "chart/series/chart_series.h"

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
    struct TPendingInsert
    {
        QPointer<TChartSeries> Series;
        int Point = -1;
        // The row the copy was made from, to go back to.
        int From = -1;
    };

    void ChartSeriesEvent(TCustomChartPanel &chart, TChartSeries &series, TChartSeriesEventKind kind) override;
    void MoveToRow(int row);
    void InsertPoint();
    void DeletePoint();
    // Deletes the point "Insert" added, when it was not posted.
    void TakeBackInsert();
    void Refresh();
    // Widths from the texts of the first row, so that no row is measured.
    void FitColumns();
    void UpdateNavigator();

    QPointer<TCustomChart> m_chart;
    TSeriesDataModel *m_model;
    TSeriesDataGrid *m_grid;
    TDataNavigator *m_navigator;
    QTimer *m_refresh;
    TPendingInsert m_inserted;
};

} // namespace kyr
