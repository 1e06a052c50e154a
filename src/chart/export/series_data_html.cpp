#include "chart/export/series_data_html.h"

#include "chart/export/markup_escape.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {
namespace {

QString Row(const QStringList &cells)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        row += QStringLiteral("<td>") + EscapeMarkup(cell) + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>") + LineEnd;
}

} // namespace

QString TSeriesDataHTML::WriteText()
{
    QString text = QStringLiteral("<table border=\"1\">") + LineEnd;
    if (IncludeHeader())
        text += Row(HeaderCells());
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row)
        text += Row(RowCells(row));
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
            cells.append(series->XValues()->Name());
        cells.append(ValueColumnNames(*series));
    }
    return cells;
}

QStringList TSeriesDataHTML::RowCells(int row) const
{
    QStringList cells;
    if (IncludeIndex())
        cells.append(QString::number(row));
    for (const TChartSeries *series : WrittenSeries()) {
        const bool hasPoint = row < series->PointCount();
        if (WritesLabels())
            cells.append(hasPoint ? series->PointLabel(row) : QString());
        if (WritesX())
            cells.append(hasPoint ? ValueText(series->XValue(row)) : QString());
        if (!hasPoint) {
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
