// Which legend item lies under a point, by the layout of the last drawing.
#include "chart/render/custom_chart_legend.h"

#include "chart/series/chart_series.h"

namespace kyr {
namespace {

// The first of `rows` bands `height` pixels apart, from one pixel below `top`, that holds y (both
// ends inclusive); -1 when none does.
int RowAt(int top, int height, int rows, int y)
{
    for (int row = 0; row < rows; ++row) {
        const int first = top + row * height + 1;
        if (y >= first && y <= first + height)
            return row;
    }
    return -1;
}

} // namespace

int TCustomChartLegend::ItemAt(int x, int y) const
{
    const TRect &box = ShapeRect();
    if (!m_layout.Drawn || !box.Contains(QPoint(x, y)))
        return -1;
    const int rows = m_layout.RowCount;
    if (m_alignment == laLeft || m_alignment == laRight) {
        if (rows == 0)
            return -1;
        const int row = RowAt(box.Top, box.Height() / rows, rows, y);
        if (row < 0)
            return -1;
        return m_inverted ? rows - 1 - row : row;
    }
    const int columns = m_layout.ColumnCount;
    if (columns == 0)
        return -1;
    const int columnWidth = box.Width() / columns;
    int found = -1;
    for (int column = 0; column < columns; ++column) {
        const int first = box.Left + column * columnWidth + 1;
        if (x < first || x > first + columnWidth)
            continue;
        const int row = RowAt(box.Top, m_layout.FontLineHeight, rows, y);
        found = row < 0 ? -1 : (m_inverted ? (row + 1) * columns - column - 1 : column + row * columns);
        if (found > m_layout.ItemCount - 1)
            found = -1;
    }
    return found;
}

bool TCustomChartLegend::ToggleCheckBoxAt(int x, int y)
{
    if (!CheckBoxesShown())
        return false;
    const int position = ItemAt(x, y);
    if (position < 0)
        return false;
    // Positions count from the first item shown.
    const QList<TChartSeries *> listed = LegendSeries();
    const int index = m_firstValue + position;
    if (index >= listed.size())
        return false;
    TChartSeries *series = listed[index];
    series->SetActive(!series->Active());
    return true;
}

} // namespace kyr
