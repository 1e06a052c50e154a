/*
 * Presents the chart's series as a flat table model that stores no rows: every row and cell is
 * read from the chart's series list on demand through SeriesAt. The model registers as a chart
 * listener on construction and unregisters on destruction only while the chart still exists, which
 * the QPointer tells. Title, colour, active and data events repaint the one row; every other event
 * resets the whole model.
 */
#include "chart/editor/series_list_model.h"

#include "chart/editor/editor_errors.h"
#include "chart/editor/series_type_look.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QColor>
#include <QPixmap>

namespace kyr {

namespace {

// Swatch size in pixels: 18 wide, 12 high.
constexpr QSize ListSwatchSize(18, 12);

QPixmap ListSwatch(TColor color)
{
    QPixmap swatch(ListSwatchSize);
    swatch.fill(ToQColor(color));
    return swatch;
}

} // namespace

TSeriesListModel::TSeriesListModel(TCustomChart &chart, QObject *parent) : QAbstractTableModel(parent), m_chart(&chart)
{
    chart.AddListener(*this);
}

TSeriesListModel::~TSeriesListModel()
{
    if (m_chart)
        m_chart->RemoveListener(*this);
}

TChartSeries *TSeriesListModel::SeriesAt(int row) const
{
    // Null for a row outside 0..Count()-1 or a chart that is gone, so data and setData answer such
    // indexes with nothing.
    if (!m_chart || row < 0 || row >= m_chart->SeriesList().Count())
        return nullptr;
    return m_chart->SeriesList().At(row);
}

int TSeriesListModel::RowOf(const TChartSeries &series) const
{
    return m_chart ? m_chart->SeriesList().IndexOf(series) : -1;
}

int TSeriesListModel::rowCount(const QModelIndex &parent) const
{
    // Series have no children: a valid parent has zero rows.
    return parent.isValid() || !m_chart ? 0 : m_chart->SeriesList().Count();
}

int TSeriesListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSeriesListModel::data(const QModelIndex &index, int role) const
{
    const TChartSeries *series = SeriesAt(index.row());
    if (!series)
        return {};
    switch (index.column()) {
    case IconColumn:
        return role == Qt::DecorationRole ? QVariant(SeriesTypeIcon(*series)) : QVariant();
    case ActiveColumn:
        return role == Qt::CheckStateRole ? QVariant(series->Active() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case ColorColumn:
        return role == Qt::DecorationRole ? QVariant(ListSwatch(series->SeriesColor())) : QVariant();
    case TitleColumn:
        return role == Qt::DisplayRole ? QVariant(series->DisplayTitle()) : QVariant();
    default:
        return {};
    }
}

bool TSeriesListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TChartSeries *series = SeriesAt(index.row());
    // Only the check state of the active column can be written; everything else is refused.
    if (!series || index.column() != ActiveColumn || role != Qt::CheckStateRole)
        return false;
    // The result of the write is returned, so a rejected change reports false to the view.
    return WriteOrReport([&] { series->SetActive(value.value<Qt::CheckState>() == Qt::Checked); });
}

Qt::ItemFlags TSeriesListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == ActiveColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void TSeriesListModel::ChartSeriesEvent(TCustomChartPanel & /*chart*/, TChartSeries &series, TChartSeriesEventKind kind)
{
    switch (kind) {
    case seTitleChanged:
    case seColorChanged:
    case seActiveChanged:
    case seDataRefreshed:
        // A series no longer in the list has row -1 and is not repainted.
        if (const int row = RowOf(series); row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        break;
    default:
        // Other kinds may add, remove or reorder series, so no stored index stays valid; the reset
        // is empty because the model holds no rows.
        beginResetModel();
        endResetModel();
    }
}

} // namespace kyr
