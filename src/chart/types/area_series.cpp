/*
 * Fills the area between a fast line and an origin pixel, then draws the line over the fill.
 * FillArea chooses how to gather the fill. When points come in columns, GatherDenseColumns tries
 * one-pixel rectangles built from each column's value range. If it meets a gap, or points do not
 * come in columns, GatherOutline walks the points, building a polygon outline and a set of
 * columns. The columns are drawn when every pixel column from first to last holds a point;
 * otherwise the polygon is drawn. m_outline and m_columns are cleared and refilled on each
 * drawing.
 */
#include "chart/types/area_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/pixel_columns.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/value_list.h"

#include <algorithm>
#include <cstdlib>

namespace kyr {

TAreaSeries::TAreaSeries(QObject *parent) : TFastLineSeries(parent)
{
}

void TAreaSeries::SetUseOrigin(bool use)
{
    // An unchanged value returns early, so no repaint is requested.
    if (use == m_useOrigin)
        return;
    m_useOrigin = use;
    RequestRepaint();
}

void TAreaSeries::SetOrigin(double origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    RequestRepaint();
}

double TAreaSeries::HighestY() const
{
    const double high = TFastLineSeries::HighestY();
    // With UseOrigin the origin joins the extent so the fill's base stays on the axis: values 5..9
    // with origin 0 give a high of 9 and a low of 0.
    return m_useOrigin ? std::max(high, m_origin) : high;
}

double TAreaSeries::LowestY() const
{
    const double low = TFastLineSeries::LowestY();
    return m_useOrigin ? std::min(low, m_origin) : low;
}

int TAreaSeries::OriginPixel() const
{
    const TSeriesAxis &axis = *ResolvedVertAxis();
    if (m_useOrigin)
        return axis.ValueToPixel(m_origin);
    const TRect plot = ParentChart()->PlotArea();
    // Without UseOrigin the base is the plot's bottom edge, or its top edge when the vertical axis
    // is inverted.
    return axis.Inverted() ? plot.Top : plot.Bottom;
}

void TAreaSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    // The fill goes first so the line is drawn on top of it.
    FillArea();
    TFastLineSeries::DrawVisiblePoints();
}

void TAreaSeries::FillArea()
{
    // The walk starts one point before the first visible one, clamped at index 0, so the fill
    // joins that earlier point.
    const int first = std::max(VisibleFirst() - 1, 0);
    const int last = VisibleLast();
    // Fewer than two points leave no area to fill.
    if (last <= first)
        return;
    const int origin = OriginPixel();
    // When GatherDenseColumns finds a gap, the || runs GatherOutline, which clears both vectors
    // and gathers again from scratch.
    const bool dense = PointsComeInColumns(ResolvedHorizAxis(), ResolvedVertAxis(), *XValues(), first, last)
        ? GatherDenseColumns(first, last, origin) || GatherOutline(first, last, origin)
        : GatherOutline(first, last, origin);

    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.SetPenStyle(psClear);
    canvas.UseBrush(*Brush(), SeriesColor());
    if (!dense) {
        canvas.PolygonAtDepth(m_outline, MiddleZ());
        return;
    }
    // Points in every column: the fill of a column runs from the origin to its farthest point.
    canvas.RectanglesAtDepth(m_columns, MiddleZ());
}

bool TAreaSeries::GatherDenseColumns(int first, int last, int origin)
{
    m_columns.clear();
    const TSeriesAxis &vertical = *ResolvedVertAxis();
    const TChartValueList &yValues = *YValues();
    bool dense = true;
    ForEachColumn(
        first, last, [this](int index) { return PixelX(index); },
        [&](int x, int from, int to) {
            // dense stays true only while each new column lies one pixel from the previous one;
            // abs also accepts columns that run right to left. After the first gap, the remaining
            // columns are skipped.
            dense = dense && (m_columns.empty() || std::abs(x - m_columns.back().Left) == 1);
            if (!dense)
                return;
            int low = 0;
            int high = 0;
            if (const std::optional<TValueRange> range = ValueRange(yValues, from, to)) {
                const int a = vertical.ValueToPixel(range->Lowest);
                const int b = vertical.ValueToPixel(range->Highest);
                // min and max are needed because either value may map to the smaller pixel,
                // depending on the axis direction.
                low = std::min(a, b);
                high = std::max(a, b);
            } else {
                low = high = PixelY(from);
                for (int index = from + 1; index <= to; ++index) {
                    low = std::min(low, PixelY(index));
                    high = std::max(high, PixelY(index));
                }
            }
            // Right and bottom edges are exclusive, hence +1. With origin 200 and points at
            // 150..170, the column spans 150 to 201.
            m_columns.push_back({x, std::min(origin, low), x + 1, std::max(origin, high) + 1});
        });
    return dense;
}

bool TAreaSeries::GatherOutline(int first, int last, int origin)
{
    m_outline.clear();
    m_columns.clear();
    // The outline starts at the origin below the first point.
    m_outline.emplace_back(PixelX(first), origin);
    // One pixel column at a time: its first point, its extremes in the order they come, its last.
    int column = PixelX(first);
    QPoint firstInColumn(column, PixelY(first));
    QPoint lowest = firstInColumn;
    QPoint highest = firstInColumn;
    QPoint lastInColumn = firstInColumn;
    int lowestIndex = first;
    int highestIndex = first;
    // Every column from the first to the last holds a point.
    bool dense = true;
    const auto closeColumn = [&] {
        m_outline.push_back(firstInColumn);
        // The two extremes are added in the order the points reached them, so the outline follows
        // the line's path within the column.
        m_outline.push_back(lowestIndex <= highestIndex ? lowest : highest);
        m_outline.push_back(lowestIndex <= highestIndex ? highest : lowest);
        m_outline.push_back(lastInColumn);
        // These are the same rectangles GatherDenseColumns would build, so they can be drawn when
        // no column is skipped.
        m_columns.push_back({column, std::min(origin, lowest.y()), column + 1, std::max(origin, highest.y()) + 1});
    };
    for (int i = first + 1; i <= last; ++i) {
        const QPoint point(PixelX(i), PixelY(i));
        if (point.x() != column) {
            closeColumn();
            // A jump of more than one pixel leaves a column without a point.
            dense = dense && std::abs(point.x() - column) == 1;
            column = point.x();
            firstInColumn = lowest = highest = point;
            lowestIndex = highestIndex = i;
        } else if (point.y() < lowest.y()) {
            lowest = point;
            lowestIndex = i;
        } else if (point.y() > highest.y()) {
            highest = point;
            highestIndex = i;
        }
        lastInColumn = point;
    }
    closeColumn();
    // The outline closes back down to the origin below the last point.
    m_outline.emplace_back(lastInColumn.x(), origin);
    return dense;
}

void TAreaSeries::PaintLegendShape(int index, const TRect &rect)
{
    // Calls TChartSeries' version directly, so any legend shape defined in TFastLineSeries is
    // skipped.
    TChartSeries::PaintLegendShape(index, rect);
}

} // namespace kyr
