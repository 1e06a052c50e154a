/*
 * Table model over every series of a chart. Column 0 numbers the rows, and each series gets Label,
 * X and Y columns, plus a Color column when the first series has point colours. Rows run to the
 * largest point count, so shorter series leave empty cells that cannot be edited. Column c maps to
 * m_columns entry c-1. Refresh rebuilds that list and resets the model only when the columns
 * changed; otherwise it adjusts the row count and repaints. setData writes edited text into the
 * series, following a pinned point when one was set by PinEditedPoint.
 */
#include "chart/editor/series_data_model.h"

#include "chart/editor/data_value_text.h"
#include "chart/editor/editor_errors.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QColor>
#include <QPixmap>

#include <algorithm>

namespace kyr {

namespace {

constexpr QSize CellSwatchSize(16, 10);

const TChartValueList &ListOf(const TChartSeries &series, TSeriesDataModel::Field field)
{
    // Only X selects the X list; every other field, Label included, gives the Y list.
    return *(field == TSeriesDataModel::Field::X ? series.XValues() : series.YValues());
}

} // namespace

TSeriesDataModel::TSeriesDataModel(TCustomChart &chart, QObject *parent)
    : QAbstractTableModel(parent)
    , m_chart(&chart)
    , m_columns(BuildColumns())
    , m_rows(LargestPointCount())
{
}

std::vector<TSeriesDataModel::TColumn> TSeriesDataModel::BuildColumns() const
{
    std::vector<TColumn> columns;
    if (!m_chart)
        return columns;
    const TChartSeriesList &list = m_chart->SeriesList();
    // The first series alone decides whether every series gets a Color column.
    const bool colors = list.Count() > 0 && list.At(0)->HasPointColors();
    for (TChartSeries *series : list) {
        // Two series without colours give columns 1 to 3 for the first and 4 to 6 for the second,
        // after column 0.
        for (Field field : {Field::Label, Field::X, Field::Y})
            columns.push_back({series, field});
        if (colors)
            columns.push_back({series, Field::Color});
    }
    return columns;
}

int TSeriesDataModel::LargestPointCount() const
{
    int largest = 0;
    if (m_chart)
        for (const TChartSeries *series : m_chart->SeriesList())
            largest = std::max(largest, series->PointCount());
    return largest;
}

void TSeriesDataModel::Refresh()
{
    std::vector<TColumn> columns = BuildColumns();
    const auto same = [](const TColumn &a, const TColumn &b) { return a.Series == b.Series && a.Kind == b.Kind; };
    // The model stays when the series and fields are the same and in the same order; adding,
    // removing or reordering a series resets it. Point counts are compared separately below.
    if (!std::equal(columns.begin(), columns.end(), m_columns.begin(), m_columns.end(), same)) {
        beginResetModel();
        m_columns = std::move(columns);
        m_rows = LargestPointCount();
        endResetModel();
        return;
    }
    const int rows = LargestPointCount();
    if (rows > m_rows) {
        // Going from 10 to 12 rows inserts rows 10 and 11; going back removes them.
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    // With no rows there is no valid range to report, so nothing is signalled.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

TChartSeries *TSeriesDataModel::SeriesOf(int column) const
{
    // Column 0 and columns out of range give null.
    return column >= 1 && column <= int(m_columns.size()) ? m_columns[std::size_t(column - 1)].Series : nullptr;
}

TSeriesDataModel::Field TSeriesDataModel::FieldOf(int column) const
{
    // Out of range gives Label as a default, so callers check SeriesOf or HasPoint as well.
    return column >= 1 && column <= int(m_columns.size()) ? m_columns[std::size_t(column - 1)].Kind : Field::Label;
}

int TSeriesDataModel::FirstColumnOf(const TChartSeries &series) const
{
    const auto found = std::find_if(m_columns.begin(), m_columns.end(),
                                    [&](const TColumn &column) { return column.Series == &series; });
    // -1 when the series has no column; otherwise the 1-based column of its Label, which is always
    // pushed first.
    return found == m_columns.end() ? -1 : int(found - m_columns.begin()) + 1;
}

QModelIndex TSeriesDataModel::IndexOf(const TChartSeries &series, int point, Field field) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].Series == &series && m_columns[i].Kind == field)
            return index(point, int(i) + 1);
    return {};
}

int TSeriesDataModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TSeriesDataModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

bool TSeriesDataModel::HasPoint(const QModelIndex &index) const
{
    const TChartSeries *series = SeriesOf(index.column());
    // False for column 0, and for rows past this series' own point count.
    return series && index.row() < series->PointCount();
}

QVariant TSeriesDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    if (!HasPoint(index))
        return {};
    const TChartSeries &series = *SeriesOf(index.column());
    const Field field = FieldOf(index.column());
    if (field == Field::Color) {
        if (role != Qt::DecorationRole)
            return {};
        QPixmap swatch(CellSwatchSize);
        // The swatch is the Color cell's only content; the cell has no text and cannot be edited.
        swatch.fill(ToQColor(series.PointColor(index.row())));
        return swatch;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Text(series, index.row(), field);
    if (role == Qt::TextAlignmentRole && field != Field::Label)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TSeriesDataModel::Text(const TChartSeries &series, int point, Field field) const
{
    if (field == Field::Label)
        return series.PointLabel(point);
    const TChartValueList &list = ListOf(series, field);
    // X and Y values are shown through DataValueText, which is told whether the list holds
    // date-times and is given the chart's formats.
    return DataValueText(list.Value(point), list.DateTime(), m_chart->Formats());
}

void TSeriesDataModel::PinEditedPoint(const QModelIndex &cell)
{
    m_editedCell = cell;
    // The point is tracked apart from the cell; setData for this cell writes to
    // m_editedPoint.Point() rather than to the cell's row.
    m_editedPoint.Follow(SeriesOf(cell.column()), cell.row());
}

void TSeriesDataModel::Unpin()
{
    m_editedCell = {};
    m_editedPoint.Release();
}

bool TSeriesDataModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || FieldOf(index.column()) == Field::Color)
        return false;
    // The pinned cell takes its point from m_editedPoint; any other cell uses its row when its
    // series has that point. A negative point means there is no point, and only the pinned case
    // reports that.
    const bool pinned = m_editedCell.isValid() && index == m_editedCell;
    const int point = pinned ? m_editedPoint.Point() : (HasPoint(index) ? index.row() : -1);
    if (point < 0) {
        if (pinned)
            ReportEditorError(QStringLiteral("The point being edited is no longer there."));
        return false;
    }
    // WriteText reports its own failures; on false the cell keeps its old value.
    if (!WriteText(*SeriesOf(index.column()), point, FieldOf(index.column()), value.toString()))
        return false;
    // An edited X (or an ordered Y) may have moved the point: every row of the column may differ.
    emit dataChanged(this->index(0, index.column()), this->index(m_rows - 1, index.column()));
    return true;
}

bool TSeriesDataModel::WriteText(TChartSeries &series, int point, Field field, const QString &text)
{
    return WriteOrReport([&] {
        switch (field) {
        case Field::Label:
            series.SetPointLabel(point, text);
            break;
        case Field::X:
        case Field::Y: {
            TChartValueList &list = field == Field::X ? *series.XValues() : *series.YValues();
            const double value = ReadDataValueText(text, list.DateTime(), list.Value(point), m_chart->Formats());
            series.SetPointValue(list, point, value);
            break;
        }
        case Field::Color:
            // Color is never written; setData already refuses it.
            break;
        }
    });
}

Qt::ItemFlags TSeriesDataModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only cells that hold a point and are not in a Color column can be edited, which EditCurrent
    // checks.
    if (HasPoint(index) && FieldOf(index.column()) != Field::Color)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TSeriesDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section;
    if (section == 0)
        return QStringLiteral("#");
    const TChartSeries *series = SeriesOf(section);
    if (!series)
        return {};
    switch (FieldOf(section)) {
    case Field::Label:
        // The Label header has two lines: the series title, then "Label".
        return series->DisplayTitle() + QStringLiteral("\nLabel");
    case Field::X:
        return series->XValues()->Name();
    case Field::Y:
        return series->YValues()->Name();
    case Field::Color:
        return QStringLiteral("Color");
    }
    return {};
}

} // namespace kyr
