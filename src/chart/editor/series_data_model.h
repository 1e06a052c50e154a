#pragma once

#include "chart/series/point_tracker.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <vector>

namespace kyr {

class TChartSeries;
class TCustomChart;

// The data grid's table over every series of a chart: column 0 numbers the rows, then each series
// has a label, an X and a Y column, and a colour column when the chart's first series has colours
// of its own for its points. Row i shows point i of each series (blank where a series has fewer).
//
// The model reads the series' value lists where they are: it holds no copy of the points, and a
// view asks only for the rows it shows, so a day of points opens as fast as ten. Editing a value
// changes that point and keeps the list's order, so a point whose X is edited may move to another
// row. The chart does not announce single points, so whoever shows the model calls Refresh when
// points may have come or gone; meanwhile the rows no longer match the points, and the cell being
// edited is pinned to its point.
class TSeriesDataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Field { Label, X, Y, Color };

    explicit TSeriesDataModel(TCustomChart &chart, QObject *parent = nullptr);

    // Follows the chart: a new set of series (or of columns) resets the model, a changed number of
    // points inserts or removes rows at the end, and every shown cell is read again.
    void Refresh();

    // The series and field of a column (no series for the row number column).
    TChartSeries *SeriesOf(int column) const;
    Field FieldOf(int column) const;
    // The first column of a series, or -1.
    int FirstColumnOf(const TChartSeries &series) const;
    // The cell that shows a point's field.
    QModelIndex IndexOf(const TChartSeries &series, int point, Field field) const;

    // Pins the point a cell shows now as the one a value for that cell is written to, wherever the
    // points added and deleted meanwhile move it; once it was deleted, a value for the cell is
    // refused and reported. Lasts until Unpin or until another cell is pinned.
    void PinEditedPoint(const QModelIndex &cell);
    void Unpin();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TColumn
    {
        TChartSeries *Series;
        Field Kind;
    };

    std::vector<TColumn> BuildColumns() const;
    int LargestPointCount() const;
    bool HasPoint(const QModelIndex &index) const;
    QVariant Text(const TChartSeries &series, int point, Field field) const;
    // Writes a typed value; false (reported) when it does not read or the series refuses it.
    bool WriteText(TChartSeries &series, int point, Field field, const QString &text);

    QPointer<TCustomChart> m_chart;
    std::vector<TColumn> m_columns;
    int m_rows = 0;
    QModelIndex m_editedCell;
    TPointTracker m_editedPoint;
};

} // namespace kyr
