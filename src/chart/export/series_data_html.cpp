/*
 * Writes the data as an HTML table, one row per point index after an optional header row. Each
 * series carries its own label column in front of its X and value cells. Texts from the series are
 * escaped, and numbers go in as written.
 */
#include "chart/export/series_data_html.h"

#include "chart/export/markup_escape.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {
namespace {

// Characters a series gives a row: two cells of up to 15 digits.
constexpr int HtmlRowSize = 60;

// Cells whose texts are markup already (escaped texts, numbers).
void AppendRow(QString &text, const QStringList &cells)
{
    text += QLatin1String("<tr>");
    for (const QString &cell : cells) {
        text += QLatin1String("<td>");
        text += cell;
        text += QLatin1String("</td>");
    }
    text += QLatin1String("</tr>");
    text += LineEnd;
}

} // namespace

QString TSeriesDataHTML::WriteText()
{
    QString text = QStringLiteral("<table border=\"1\">") + LineEnd;
    // Space for 60 characters per series and row.
    text.reserve(EstimatedSize(HtmlRowSize));
    if (IncludeHeader())
        AppendRow(text, HeaderCells());
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row)
        AppendRow(text, RowCells(row));
    // A blank line comes before the closing tag.
    return text + LineEnd + QStringLiteral("</table>");
}

QStringList TSeriesDataHTML::HeaderCells() const
{
    QStringList cells;
    if (IncludeIndex())
        cells.append(QStringLiteral("Index"));
    for (const TChartSeries *series : WrittenSeries()) {
        if (WritesLabels())
            cells.append(QStringLiteral("Text"));
        if (WritesX())
            cells.append(EscapeMarkup(series->XValues()->Name()));
        for (const QString &name : ValueColumnNames(*series))
            cells.append(EscapeMarkup(name));
    }
    return cells;
}

QStringList TSeriesDataHTML::RowCells(int row) const
{
    QStringList cells;
    if (IncludeIndex())
        cells.append(QString::number(row));
    for (const TChartSeries *series : WrittenSeries()) {
        // Rows past a series' last point still give that series' cells, empty, so columns stay
        // under their headers: with 2 value columns and 3 points, rows 3 and on get two empty
        // value cells.
        const bool hasPoint = row < series->PointCount();
        if (WritesLabels())
            cells.append(hasPoint ? EscapeMarkup(series->PointLabel(row)) : QString());
        if (WritesX())
            cells.append(hasPoint ? ValueText(series->XValue(row)) : QString());
        if (!hasPoint) {
            // The label and X cells were already added, empty, above.
            for (int i = 0; i < ValueColumnCount(*series); ++i)
                cells.append(QString());
            continue;
        }
        for (double value : PointValues(*series, row))
            cells.append(ValueText(value));
    }
    return cells;
}

} // namespace kyr
