/*
 * Writes the written series as one BIFF sheet. Write checks the row limit, opens the stream and
 * sizes the sheet from ColumnCount, then writes an optional header row and one sheet row per table
 * row before closing. ColumnCount, WriteHeader and WriteRow walk the series in the same order.
 * They must agree on the columns each series takes, or cells land under the wrong heading.
 */
#include "chart/export/series_data_xls.h"

#include "chart/export/biff_writer.h"
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {

QByteArray TSeriesDataXLS::Write()
{
    const int rows = RowCount();
    const int headerRows = IncludeHeader() ? 1 : 0;
    // The header row counts toward the limit. For example, 65536 rows plus a header make 65537
    // sheet rows and are refused.
    if (rows + headerRows > MaxRows)
        throw ChartException(
            QStringLiteral("Too many rows for an Excel file: %1 (at most %2)").arg(rows + headerRows).arg(MaxRows));
    TBiffWriter biff;
    biff.Bof();
    biff.Dimensions(rows + headerRows, ColumnCount());
    if (IncludeHeader())
        WriteHeader(biff);
    for (int row = 0; row < rows; ++row)
        WriteRow(biff, row, row + headerRows);
    biff.Eof();
    return biff.Bytes();
}

int TSeriesDataXLS::ColumnCount() const
{
    int columns = IncludeIndex() ? 1 : 0;
    for (const TChartSeries *series : WrittenSeries())
        columns += (WritesLabels() ? 1 : 0) + (WritesX() ? 1 : 0) + ValueColumnCount(*series);
    return columns;
}

void TSeriesDataXLS::WriteHeader(TBiffWriter &biff) const
{
    int column = 0;
    if (IncludeIndex())
        biff.Label(0, column++, QStringLiteral("Index"));
    for (const TChartSeries *series : WrittenSeries()) {
        if (WritesLabels())
            biff.Label(0, column++, QStringLiteral("Text"));
        const TChartValueLists &lists = series->ValueLists();
        // List 0 is named only when X is written. This keeps the header in step with WriteRow,
        // which writes an X cell and then lists 1 onward.
        for (int i = WritesX() ? 0 : 1; i < lists.Count(); ++i)
            biff.Label(0, column++, lists.At(i)->Name());
    }
}

void TSeriesDataXLS::WriteRow(TBiffWriter &biff, int row, int sheetRow) const
{
    int column = 0;
    if (IncludeIndex())
        biff.Number(sheetRow, column++, row);
    for (const TChartSeries *series : WrittenSeries()) {
        // Series may differ in length while the table has RowCount rows. Past a series' last
        // point, its columns get an empty label and blank cells.
        const bool hasPoint = row < series->PointCount();
        if (WritesLabels())
            biff.Label(sheetRow, column++, hasPoint ? series->PointLabel(row) : QString());
        if (WritesX()) {
            if (hasPoint)
                biff.Number(sheetRow, column++, series->XValue(row));
            else
                biff.Blank(sheetRow, column++);
        }
        const TChartValueLists &lists = series->ValueLists();
        // A null point keeps its label and X, but every one of its value cells is blank.
        const bool blank = !hasPoint || series->IsNullPoint(row);
        for (int i = 1; i < lists.Count(); ++i) {
            if (blank)
                biff.Blank(sheetRow, column++);
            else
                biff.Number(sheetRow, column++, lists.At(i)->Value(row));
        }
    }
}

} // namespace kyr
