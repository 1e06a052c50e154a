/*
 * Splits a legend text at the column separator into at most two columns, and turns carriage
 * returns into spaces so a value text fits on one line.
 */
#include "chart/render/legend_text.h"

namespace kyr {

std::array<QString, 2> SplitLegendColumns(QString text)
{
    std::array<QString, 2> columns;
    std::size_t next = 0;
    for (; next < columns.size(); ++next) {
        const qsizetype separator = text.indexOf(LegendColumnSeparator);
        if (separator < 0)
            break;
        columns[next] = text.left(separator);
        text.remove(0, separator + 1);
    }
    if (next < columns.size())
        columns[next] = text;
    return columns;
}

QString OnOneLine(QString text)
{
    return text.replace(QChar(u'\r'), QChar(u' '));
}

} // namespace kyr
