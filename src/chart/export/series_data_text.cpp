/*
 * Writes the data as lines of fields joined by the chosen separator, after an optional header
 * line. Only one label column is written, in front of every series' X and value fields.
 */
#include "chart/export/series_data_text.h"

#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {
namespace {

// Characters a series gives a row: two values of up to 15 digits and their separators.
constexpr int TextRowSize = 40;

} // namespace

QString TSeriesDataText::WriteText()
{
    QString text;
    // Space for 40 characters per series and row.
    text.reserve(EstimatedSize(TextRowSize));
    if (IncludeHeader())
        text += HeaderFields().join(m_separator) + LineEnd;
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row)
        text += RowFields(row).join(m_separator) + LineEnd;
    // The text ends with one more empty line after the last row.
    return text + LineEnd;
}

QStringList TSeriesDataText::HeaderFields() const
{
    QStringList fields;
    if (IncludeIndex())
        fields.append(QStringLiteral("Index"));
    if (WritesLabels())
        fields.append(QStringLiteral("Text"));
    for (const TChartSeries *series : WrittenSeries()) {
        if (WritesX())
            fields.append(series->XValues()->Name());
        fields.append(ValueColumnNames(*series));
    }
    return fields;
}

QStringList TSeriesDataText::RowFields(int row) const
{
    QStringList fields;
    if (IncludeIndex())
        fields.append(QString::number(row));
    if (WritesLabels())
        fields.append(WrittenSeries().first()->PointLabel(row));
    for (const TChartSeries *series : WrittenSeries()) {
        // Missing points give empty fields, so later series stay in their columns.
        const bool hasPoint = row < series->PointCount();
        if (WritesX())
            fields.append(hasPoint ? ValueText(series->XValue(row)) : QString());
        if (!hasPoint) {
            for (int i = 0; i < ValueColumnCount(*series); ++i)
                fields.append(QString());
            continue;
        }
        for (double value : PointValues(*series, row))
            fields.append(ValueText(value));
    }
    return fields;
}

} // namespace kyr
