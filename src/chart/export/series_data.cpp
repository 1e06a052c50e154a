/*
 * Base of the data writers: each write first collects the series to write and their content flags,
 * then the subclass's Write makes the bytes. The helpers give the row count, column names and
 * point values in one shared column order, Y then the extra lists, so a subclass builds header and
 * row cells alike.
 */
#include "chart/export/series_data.h"

#include "chart/file/file_output.h"
#include "chart/file/series_content.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/series_chart.h"
#include "chart/series/value_list.h"
#include "platform/general_number.h"

#include <algorithm>

namespace kyr {
namespace {

constexpr int WrittenDigits = 15;

} // namespace

TSeriesData::TSeriesData(const TSeriesChart &chart, const TChartSeries *series) : m_chart(chart), m_series(series)
{
}

QByteArray TSeriesData::AsBytes()
{
    Prepare();
    return Write();
}

void TSeriesData::SaveToFile(const QString &fileName)
{
    WriteFileBytes(fileName, AsBytes());
}

void TSeriesData::Prepare()
{
    // The list is rebuilt on each write, so a changed SetSeries or chart series list takes effect.
    m_written.clear();
    if (m_series)
        m_written.append(m_series);
    else
        for (const TChartSeries *series : m_chart.SeriesList())
            m_written.append(series);
    // The flags come from the first written series only; with no series they are 0, so there are
    // no X or label columns.
    m_contentFlags = m_written.isEmpty() ? 0 : SeriesContentFlags(*m_written.first());
    if (!m_includeLabels)
        m_contentFlags &= ~scLabels;
}

bool TSeriesData::WritesX() const
{
    return (m_contentFlags & scXValues) != 0;
}

bool TSeriesData::WritesLabels() const
{
    return (m_contentFlags & scLabels) != 0;
}

int TSeriesData::RowCount() const
{
    int rows = 0;
    for (const TChartSeries *series : m_written)
        rows = std::max(rows, series->PointCount());
    return rows;
}

qsizetype TSeriesData::EstimatedSize(int perSeriesRow) const
{
    // 3 series of up to 500 points at 40 characters give 60,000 characters.
    return qsizetype(RowCount()) * m_written.size() * perSeriesRow;
}

QString TSeriesData::ValueText(double value) const
{
    return FloatToStrGeneral(value, WrittenDigits, m_chart.Formats());
}

QStringList TSeriesData::ValueColumnNames(const TChartSeries &series)
{
    const TChartValueLists &lists = series.ValueLists();
    // With two lists or fewer there is a single value column named after the series; lists from
    // index 2 on are named after themselves.
    if (lists.Count() <= 2)
        return {series.DisplayTitle()};
    QStringList names{series.YValues()->Name()};
    for (int i = 2; i < lists.Count(); ++i)
        names.append(lists.At(i)->Name());
    return names;
}

int TSeriesData::ValueColumnCount(const TChartSeries &series)
{
    // One fewer than all lists, the X list not being a value column: X, Y and one extra list give
    // 2.
    return series.ValueLists().Count() - 1;
}

QList<double> TSeriesData::PointValues(const TChartSeries &series, int index)
{
    const TChartValueLists &lists = series.ValueLists();
    QList<double> values{series.YValues()->Value(index)};
    for (int i = 2; i < lists.Count(); ++i)
        values.append(lists.At(i)->Value(index));
    return values;
}

} // namespace kyr
