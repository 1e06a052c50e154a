#pragma once

#include "chart/render/chart_listener.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace kyr {

class TChartSeries;
class TCustomChart;

// The rows of the series list page: one per series of the chart, in chart order, with the
// columns type icon, "active" check, colour swatch and DisplayTitle. The check writes Active.
// The model follows the chart: added, removed and swapped series reset it, a changed title,
// colour or active state repaints the row.
class TSeriesListModel : public QAbstractTableModel, private TChartListener
{
    Q_OBJECT

public:
    enum Column { IconColumn, ActiveColumn, ColorColumn, TitleColumn, ColumnCount };

    explicit TSeriesListModel(TCustomChart &chart, QObject *parent = nullptr);
    ~TSeriesListModel() override;

    TChartSeries *SeriesAt(int row) const;
    int RowOf(const TChartSeries &series) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void ChartSeriesEvent(TCustomChartPanel &chart, TChartSeries &series, TChartSeriesEventKind kind) override;

    QPointer<TCustomChart> m_chart;
};

} // namespace kyr
