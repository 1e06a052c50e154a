/*
 * Draws a fast line series by handing pixel positions to a line sink from DrawLineBatch. TakePoint
 * skips points that land on the last drawn pixel. Its m_lastDrawnX/Y is state shared by StartLine,
 * the walks, DrawPoint and PointAdded. DrawVisiblePoints takes the column walk only when the sink
 * reduces columns and the points come in columns; otherwise it converts each visible point. With
 * AutoRepaint off, PointAdded draws just the new segment straight onto the canvas.
 */
#include "chart/series/fast_line_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/line_batch.h"
#include "chart/series/column_line_walk.h"
#include "chart/series/pixel_columns.h"
#include "chart/series/segment_hit.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <algorithm>
#include <type_traits>

namespace kyr {

TFastLineSeries::TFastLineSeries(QObject *parent) : TCustomLineSeries(parent)
{
}

void TFastLineSeries::SetDrawAllPoints(bool drawAllPoints)
{
    // Setting the same value returns early, so no repaint is requested.
    if (drawAllPoints == m_drawAllPoints)
        return;
    m_drawAllPoints = drawAllPoints;
    RequestRepaint();
}

QStringList TFastLineSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("Marks"), QStringLiteral("Dotted")};
}

void TFastLineSeries::PrepareForGallery(int style)
{
    // Styles index the list from SubGalleryStyles: 1 is "Marks", 2 is "Dotted", and 0 ("Normal")
    // changes nothing.
    if (style == 1)
        Marks()->SetVisible(true);
    else if (style == 2)
        LinePen()->SetSmallDots(true);
}

template <typename LineSink>
void TFastLineSeries::StartLine(LineSink &sink)
{
    // Resetting the last drawn point here means TakePoint in the walks compares the second visible
    // point with the first, not with a pixel left from an earlier paint.
    const int first = VisibleFirst();
    m_lastDrawnX = PixelX(first);
    m_lastDrawnY = PixelY(first);
    if (first > 0) {
        // The segment entering the plot from the left; the clip cuts it at the edge.
        sink.MoveTo(PixelX(first - 1), PixelY(first - 1));
        sink.LineTo(m_lastDrawnX, m_lastDrawnY);
    } else {
        sink.MoveTo(m_lastDrawnX, m_lastDrawnY);
    }
}

template <typename LineSink>
void TFastLineSeries::WalkVisiblePoints(LineSink &sink)
{
    const TSeriesAxis &horizontal = *ResolvedHorizAxis();
    const TSeriesAxis &vertical = *ResolvedVertAxis();
    const TChartValueList &xValues = *XValues();
    const TChartValueList &yValues = *YValues();
    StartLine(sink);
    // Starts one past VisibleFirst, because StartLine has already reached the first visible point.
    for (int i = VisibleFirst() + 1; i <= VisibleLast(); ++i) {
        // Converts through the axes and value lists fetched once before the loop.
        const int x = horizontal.ValueToPixel(xValues.Value(i));
        const int y = vertical.ValueToPixel(yValues.Value(i));
        if (TakePoint(x, y))
            sink.LineTo(x, y);
    }
    sink.Finish();
}

template <typename ColumnSink>
void TFastLineSeries::WalkColumns(ColumnSink &line)
{
    const TSeriesAxis &vertical = *ResolvedVertAxis();
    const TChartValueList &yValues = *YValues();
    const auto drawPoint = [&](int x, int index) {
        const int y = vertical.ValueToPixel(yValues.Value(index));
        if (TakePoint(x, y))
            line.LineTo(x, y);
    };
    // The column key: ForEachColumn and WalkLineColumns group indexes by this pixel. That needs
    // pixels that never turn back, which PointsComeInColumns checked before this walk was chosen.
    const auto pixelX = [this](int index) { return PixelX(index); };
    StartLine(line);
    if (m_drawAllPoints) {
        // Its last callback receives a pixel that becomes the last drawn point without passing
        // through TakePoint, so the next column compares against it.
        WalkLineColumns(line, VisibleFirst() + 1, VisibleLast(), pixelX, vertical, yValues, drawPoint,
                        [this](int x, int y) {
                            m_lastDrawnX = x;
                            m_lastDrawnY = y;
                        });
    } else {
        // A column draws its first point at most.
        ForEachColumn(VisibleFirst() + 1, VisibleLast(), pixelX, [&](int x, int first, int) { drawPoint(x, first); });
    }
    line.Finish();
}

void TFastLineSeries::DrawVisiblePoints()
{
    // Both walks dereference the two axes, so a missing axis or an empty visible range
    // (VisibleFirst < 0) draws nothing.
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    PrepareLinePen();
    DrawLineBatch(ParentChart()->Canvas(), *LinePen(), MiddleZ(), [this](auto &line) {
        // Decided at compile time, so a sink type without ReducesColumns never instantiates
        // WalkColumns.
        if constexpr (std::remove_reference_t<decltype(line)>::ReducesColumns) {
            if (PointsComeInColumns(ResolvedHorizAxis(), ResolvedVertAxis(), *XValues(), VisibleFirst(),
                                    VisibleLast())) {
                WalkColumns(line);
                return;
            }
        }
        // Also reached when the points do not come in columns, for example when the x values are
        // not ascending or an axis lacks the order promise.
        WalkVisiblePoints(line);
    });
}

void TFastLineSeries::DrawPoint(int index)
{
    const int x = PixelX(index);
    const int y = PixelY(index);
    // Compares against the last drawn point left by the previous DrawPoint or paint.
    if (!TakePoint(x, y))
        return;
    TSegmentLine(ParentChart()->Canvas(), MiddleZ()).LineTo(x, y);
}

void TFastLineSeries::PointAdded(int index)
{
    // With AutoRepaint on, the base class deals with the new point.
    if (m_autoRepaint) {
        TCustomLineSeries::PointAdded(index);
        return;
    }
    TSeriesChart *chart = ParentChart();
    // An inactive series shows nothing, and nothing may spill out of the plot.
    if (!chart || !Active() || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    TChartCanvas3D &canvas = chart->Canvas();
    canvas.UsePen(*LinePen());
    canvas.ClipToRect(chart->PlotArea());
    // The segment starts at the previous point. For example, index 7 moves to point 6 and
    // DrawPoint draws on to 7; index 0 moves to itself.
    const int from = index > 0 ? index - 1 : 0;
    TSegmentLine(canvas, MiddleZ()).MoveTo(PixelX(from), PixelY(from));
    DrawPoint(index);
    // The canvas gathers lines until something else is drawn; this hands the segment over now.
    canvas.PenMoveTo(canvas.PenPosition().x(), canvas.PenPosition().y());
    // Drawing after this is no longer confined to the plot area.
    canvas.RemoveClip();
}

void TFastLineSeries::PaintLegendShape(int, const TRect &rect)
{
    PrepareLinePen();
    // Integer middle row: Top 10 and Bottom 21 give row 15.
    ParentChart()->Canvas().HorizontalLine(rect.Left, rect.Right, (rect.Top + rect.Bottom) / 2);
}

int TFastLineSeries::HitTest(int x, int y) const
{
    const int first = VisibleFirst();
    const int last = VisibleLast();
    if (first < 0 || last < 0)
        return -1;
    const QPoint target = HitTestTarget(x, y);
    QPoint previous;
    for (int i = first; i <= last; ++i) {
        const QPoint point(PixelX(i), PixelY(i));
        // An exact point match is tested before the segment into it, so clicking point i returns i
        // rather than i - 1.
        if (point == target)
            return i;
        // A hit on the segment from the previous point returns that earlier index. The first
        // visible point has no previous point to test.
        if (i > first && PointOnSegment(target, point, previous))
            return i - 1;
        previous = point;
    }
    return -1;
}

} // namespace kyr
