#include "chart/series/fast_line_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/column_line_renderer.h"
#include "chart/series/segment_hit.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

namespace kyr {
namespace {

// Lines straight onto the canvas, flat or at one depth of a 3D chart.
class TCanvasLineSink
{
public:
    TCanvasLineSink(TChartCanvas3D &canvas, int z) : m_canvas(canvas), m_z(z) {}

    void MoveTo(int x, int y)
    {
        if (m_canvas.Is3D())
            m_canvas.PenMoveToAtDepth(x, y, m_z);
        else
            m_canvas.PenMoveTo(x, y);
    }
    void LineTo(int x, int y)
    {
        if (m_canvas.Is3D())
            m_canvas.PenLineToAtDepth(x, y, m_z);
        else
            m_canvas.PenLineTo(x, y);
    }
    void Finish() {}

private:
    TChartCanvas3D &m_canvas;
    int m_z;
};

} // namespace

TFastLineSeries::TFastLineSeries(QObject *parent)
    : TCustomLineSeries(parent)
{
}

void TFastLineSeries::SetDrawAllPoints(bool drawAllPoints)
{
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
    if (style == 1)
        Marks()->SetVisible(true);
    else if (style == 2)
        LinePen()->SetSmallDots(true);
}

template <typename LineSink>
void TFastLineSeries::WalkVisiblePoints(LineSink &sink)
{
    const TSeriesAxis &horizontal = *ResolvedHorizAxis();
    const TSeriesAxis &vertical = *ResolvedVertAxis();
    const TChartValueList &xValues = *XValues();
    const TChartValueList &yValues = *YValues();
    const int first = VisibleFirst();
    const int last = VisibleLast();

    m_lastDrawnX = horizontal.ValueToPixel(xValues.Value(first));
    m_lastDrawnY = vertical.ValueToPixel(yValues.Value(first));
    if (first > 0) {
        // The segment entering the plot from the left; the clip cuts it at the edge.
        sink.MoveTo(horizontal.ValueToPixel(xValues.Value(first - 1)),
                    vertical.ValueToPixel(yValues.Value(first - 1)));
        sink.LineTo(m_lastDrawnX, m_lastDrawnY);
    } else {
        sink.MoveTo(m_lastDrawnX, m_lastDrawnY);
    }
    for (int i = first + 1; i <= last; ++i) {
        const int x = horizontal.ValueToPixel(xValues.Value(i));
        const int y = vertical.ValueToPixel(yValues.Value(i));
        if (TakePoint(x, y))
            sink.LineTo(x, y);
    }
    sink.Finish();
}

void TFastLineSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    PrepareLinePen();
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    if (const auto kind = TColumnLineRenderer::KindFor(*LinePen(), canvas)) {
        TColumnLineRenderer renderer(canvas, *kind);
        WalkVisiblePoints(renderer);
        canvas.SetBrushStyle(bsClear);
    } else {
        TCanvasLineSink sink(canvas, MiddleZ());
        WalkVisiblePoints(sink);
    }
}

void TFastLineSeries::DrawPoint(int index)
{
    const int x = PixelX(index);
    const int y = PixelY(index);
    if (!TakePoint(x, y))
        return;
    TCanvasLineSink(ParentChart()->Canvas(), MiddleZ()).LineTo(x, y);
}

void TFastLineSeries::PointAdded(int index)
{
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
    const int from = index > 0 ? index - 1 : 0;
    TCanvasLineSink(canvas, MiddleZ()).MoveTo(PixelX(from), PixelY(from));
    DrawPoint(index);
    // The canvas gathers lines until something else is drawn; this hands the segment over now.
    canvas.PenMoveTo(canvas.PenPosition().x(), canvas.PenPosition().y());
    canvas.RemoveClip();
}

void TFastLineSeries::PaintLegendShape(int, const TRect &rect)
{
    PrepareLinePen();
    ParentChart()->Canvas().HorizontalLine(rect.Left, rect.Right, (rect.Top + rect.Bottom) / 2);
}

int TFastLineSeries::HitTest(int x, int y) const
{
    const int first = VisibleFirst();
    const int last = VisibleLast();
    if (first < 0 || last < 0)
        return -1;
    QPoint target(x, y);
    const TSeriesChart *chart = ParentChart();
    if (chart && chart->Canvas().Is3D())
        target = chart->Canvas().UnprojectPoint(x, y, MiddleZ());
    QPoint previous;
    for (int i = first; i <= last; ++i) {
        const QPoint point(PixelX(i), PixelY(i));
        if (point == target)
            return i;
        if (i > first && PointOnSegment(target, point, previous))
            return i - 1;
        previous = point;
    }
    return -1;
}

} // namespace kyr
