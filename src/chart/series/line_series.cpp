/*
 * Draws TCustomSeries lines in one of two ways. When IsPlainLine holds, it is one fast polyline
 * through DrawLineBatch. Otherwise each DrawPoint draws a segment in its point's colour, with
 * stair corners, an optional outline pass beneath it, and markers. m_outlineWidth is shared state:
 * DrawVisiblePoints sets it around the outline pass and DrawSegment reads it. HitTest follows the
 * drawing: it tries markers or exact pixels first, then, with ClickableLine, the stair-shaped
 * segments.
 */
#include "chart/series/line_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/line_batch.h"
#include "chart/series/column_line_walk.h"
#include "chart/series/segment_hit.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_pointer.h"

#include <algorithm>
#include <type_traits>

namespace kyr {

TCustomSeries::TCustomSeries(QObject *parent)
    : TCustomLineSeries(parent)
    , m_pointer(std::make_unique<TSeriesPointer>(this))
    , m_outLine(std::make_unique<TChartHiddenPen>(this))
{
}

TCustomSeries::~TCustomSeries() = default;

// A null argument changes nothing; otherwise it goes to CopyFrom of the owned pointer, which stays
// the same object.
void TCustomSeries::SetPointer(const TSeriesPointer *pointer)
{
    if (pointer)
        m_pointer->CopyFrom(*pointer);
}

void TCustomSeries::SetStairs(bool stairs)
{
    // Setting the same value returns early, so no repaint is requested.
    if (stairs == m_stairs)
        return;
    m_stairs = stairs;
    RequestRepaint();
}

void TCustomSeries::SetInvertedStairs(bool inverted)
{
    if (inverted == m_invertedStairs)
        return;
    m_invertedStairs = inverted;
    RequestRepaint();
}

TChartPen *TCustomSeries::OutLine() const
{
    return m_outLine.get();
}

void TCustomSeries::SetOutLine(const TChartPen *pen)
{
    if (pen)
        m_outLine->CopyFrom(*pen);
}

void TCustomSeries::SetClickableLine(bool clickable)
{
    m_clickableLine = clickable;
}

QStringList TCustomSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("Stairs"), QStringLiteral("Points")};
}

// Styles index SubGalleryStyles: 1 turns on stairs, 2 shows the markers.
void TCustomSeries::PrepareForGallery(int style)
{
    if (style == 1)
        SetStairs(true);
    else if (style == 2)
        m_pointer->SetVisible(true);
}

// From (0,10) to (5,20), the corner is (5,10) for stairs and (0,20) for inverted stairs. Without
// stairs it is `to`, so the second leg has zero length.
QPoint TCustomSeries::StairCorner(QPoint from, QPoint to) const
{
    if (!m_stairs)
        return to;
    return m_invertedStairs ? QPoint(from.x(), to.y()) : QPoint(to.x(), from.y());
}

void TCustomSeries::DrawVisiblePoints()
{
    const int first = VisibleFirst();
    if (first < 0)
        return;
    PrepareLinePen();
    // The plain path returns before the outline and per-point passes.
    if (IsPlainLine()) {
        DrawPlainLine();
        return;
    }
    // The segment from the point before the visible range comes with the first visible point.
    if (m_outLine->Visible()) {
        // A width w gives 2w + 2 pixels, so width 1 draws 4. The outline pass runs first, so the
        // line lies over it.
        m_outlineWidth = 2 * m_outLine->Width() + 2;
        for (int i = first; i <= VisibleLast(); ++i)
            DrawSegment(i, m_outLine->Color());
        // Reset so the line pass draws with the line pen's own width.
        m_outlineWidth = 0;
    }
    for (int i = first; i <= VisibleLast(); ++i)
        DrawPoint(i);
}

bool TCustomSeries::IsPlainLine() const
{
    // Null points are points with colours of their own too.
    return !m_stairs && !m_outLine->Visible() && !m_pointer->Visible() && !HasPointColors() && !ColorEachPoint();
}

void TCustomSeries::DrawPlainLine()
{
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.UsePenColor(*LinePen(), SeriesColor());
    // Starts one point before the visible range when there is one, so the entering segment is
    // drawn; max keeps the start at index 0.
    const int first = std::max(VisibleFirst() - 1, 0);
    const int last = VisibleLast();
    const auto walk = [&](auto &line) {
        // `drawn` is the last pixel sent to the sink, so two points both at (40,15) give one
        // LineTo.
        QPoint drawn(PixelX(first), PixelY(first));
        line.MoveTo(drawn.x(), drawn.y());
        const auto lineTo = [&](QPoint point) {
            if (point == drawn)
                return;
            line.LineTo(point.x(), point.y());
            drawn = point;
        };
        if constexpr (std::remove_reference_t<decltype(line)>::ReducesColumns) {
            // Along the axis the points are positioned on, a pixel at a time.
            const TSeriesAxis *positionAxis = YIsMain() ? ResolvedHorizAxis() : ResolvedVertAxis();
            const TSeriesAxis *valueAxis = YIsMain() ? ResolvedVertAxis() : ResolvedHorizAxis();
            if (PointsComeInColumns(positionAxis, valueAxis, *PositionValues(), first, last)) {
                const TChartValueList &values = *MainValues();
                // Turns a (position, value) pair back into an (x, y) pixel for either orientation.
                const auto device = [this](int position, int value) {
                    return YIsMain() ? QPoint(position, value) : QPoint(value, position);
                };
                WalkLineColumns(
                    line, first + 1, last, [this](int index) { return YIsMain() ? PixelX(index) : PixelY(index); },
                    *valueAxis, values,
                    [&](int position, int index) {
                        lineTo(device(position, valueAxis->ValueToPixel(values.Value(index))));
                    },
                    [&](int position, int value) { drawn = device(position, value); });
                line.Finish();
                return;
            }
        }
        // Without the column walk, every point from first + 1 is converted.
        for (int i = first + 1; i <= last; ++i)
            lineTo(QPoint(PixelX(i), PixelY(i)));
        line.Finish();
    };
    // Points positioned up a vertical axis go from row to row: spans in rows pay off there.
    const auto spans = YIsMain() ? TColumnLineRenderer::TSpans::InColumns : TColumnLineRenderer::TSpans::InRows;
    DrawLineBatch(canvas, *LinePen(), MiddleZ(), walk, spans);
}

void TCustomSeries::DrawPoint(int index)
{
    // Markers are drawn over the segment and never at null points.
    DrawSegment(index, PointColor(index));
    if (m_pointer->Visible() && !IsNullPoint(index))
        DrawMarker(index);
}

void TCustomSeries::DrawSegment(int index, TColor color)
{
    // No segment goes to index 0 or touches a null point, which leaves a gap in the line.
    if (index < 1 || IsNullPoint(index) || IsNullPoint(index - 1))
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.UsePenColor(*LinePen(), color);
    // Only during the outline pass; the caller then passes the outline colour.
    if (m_outlineWidth > 0)
        canvas.SetPenWidth(m_outlineWidth);
    canvas.SetBrushStyle(bsClear);
    const QPoint from(PixelX(index - 1), PixelY(index - 1));
    const QPoint to(PixelX(index), PixelY(index));
    const QPoint corner = StairCorner(from, to);
    const int z = MiddleZ();
    // The path goes from, corner, to at one depth; without stairs the last two steps reach the
    // same pixel.
    canvas.PenMoveToAtDepth(from.x(), from.y(), z);
    canvas.PenLineToAtDepth(corner.x(), corner.y(), z);
    canvas.PenLineToAtDepth(to.x(), to.y(), z);
}

void TCustomSeries::DrawMarker(int index)
{
    m_pointer->Draw(ParentChart()->Canvas(), PixelX(index), PixelY(index), PointColor(index), MiddleZ());
}

int TCustomSeries::HitTest(int x, int y) const
{
    const int first = VisibleFirst();
    const int last = VisibleLast();
    if (first < 0 || last < 0)
        return -1;
    const QPoint target = HitTestTarget(x, y);
    for (int i = first; i <= last; ++i) {
        // A null point is neither a target nor the end of a segment.
        if (IsNullPoint(i))
            continue;
        const QPoint point(PixelX(i), PixelY(i));
        if (m_pointer->Visible() ? m_pointer->Contains(point.x(), point.y(), target) : point == target)
            return i;
        // Segments are tested only with ClickableLine, never into the first visible point, and
        // never from a null point.
        if (!m_clickableLine || i == first || IsNullPoint(i - 1))
            continue;
        const QPoint previous(PixelX(i - 1), PixelY(i - 1));
        const QPoint corner = StairCorner(previous, point);
        // Both legs of the stair are tested; a hit returns the point the segment leaves.
        if (PointOnSegment(target, previous, corner) || PointOnSegment(target, corner, point))
            return i - 1;
    }
    return -1;
}

void TCustomSeries::PaintLegendShape(int, const TRect &rect)
{
    PrepareLinePen();
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    const int middle = (rect.Top + rect.Bottom) / 2;
    canvas.HorizontalLine(rect.Left, rect.Right, middle);
    if (m_pointer->Visible())
        m_pointer->Draw(canvas, (rect.Left + rect.Right) / 2, middle, SeriesColor(), 0);
}

TLineSeries::TLineSeries(QObject *parent) : TCustomSeries(parent)
{
    // TCustomSeries leaves the pointer's visibility as constructed; this subclass hides it.
    Pointer()->SetVisible(false);
}

} // namespace kyr
