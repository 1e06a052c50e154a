/*
 * Finds which points of a series lie inside the plot area, in what order and at which pixels they
 * are drawn, and draws their marks and legend symbols. FindVisibleRange stores the first and last
 * visible index, and DrawVisiblePoints and DrawPointMarks read only that range. Both return at
 * once while it is -1, which is its value until FindVisibleRange finds a point. SetDepthBand gives
 * the middle depth at which marks are drawn, and MarkHitTest unprojects clicks at that same depth.
 * Pixel positions come from the resolved axes, so they are 0 while an axis is unresolved.
 */
#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kyr {

void TChartSeries::FindVisibleRange()
{
    m_visibleFirst = m_visibleLast = -1;
    const int count = PointCount();
    if (count < 1)
        return;
    const int last = count - 1;
    const TChartValueList &positions = *PositionValues();
    // The position axis is the horizontal one when Y is the main value, otherwise the vertical
    // one.
    const TSeriesAxis *axis = m_yIsMain ? m_resolvedHorizAxis : m_resolvedVertAxis;
    // Without clipping, with an unordered position list or with no axis, every point counts as
    // visible.
    if (!m_clipsToVisibleRange || positions.Order() == loNone || !axis) {
        m_visibleFirst = 0;
        m_visibleLast = last;
        return;
    }

    const TRect plot = ParentChart()->PlotArea();
    int lowPixel;
    int highPixel;
    // lowPixel is the plot edge where the axis shows its lowest value: left or bottom, or the
    // opposite edge when the axis is inverted.
    if (axis->Horizontal()) {
        lowPixel = axis->Inverted() ? plot.Right : plot.Left;
        highPixel = axis->Inverted() ? plot.Left : plot.Right;
    } else {
        lowPixel = axis->Inverted() ? plot.Top : plot.Bottom;
        highPixel = axis->Inverted() ? plot.Bottom : plot.Top;
    }
    const double low = axis->PixelToValue(lowPixel);
    const double high = axis->PixelToValue(highPixel);

    // Example: positions 1,2,3,4,5 with low 2.5 and high 3.5 give first = 2, the point at 3.
    int first = 0;
    while (first < count && positions.Value(first) < low)
        ++first;
    // Every point lies below the range, so both ends stay -1.
    if (first == count)
        return;
    m_visibleFirst = first;
    if (positions.LastItem() <= high) {
        m_visibleLast = last;
        return;
    }
    // In the example the scan stops at index 3, the point at 4, which is the first one not below
    // high.
    int end = first;
    while (end < last && positions.Value(end) < high)
        ++end;
    // Without connecting lines, a point past high is dropped, so the example ends at index 2. A
    // connected series keeps index 3 so that the line leaving the range is still drawn.
    if (!m_connectsPoints && positions.Value(end) > high)
        --end;
    m_visibleLast = end;
}

bool TChartSeries::DrawsForward() const
{
    // When X is the main value, the order follows only the vertical axis.
    if (!m_yIsMain)
        return !(m_resolvedVertAxis && m_resolvedVertAxis->Inverted());
    bool forward = !(m_resolvedHorizAxis && m_resolvedHorizAxis->Inverted());
    const TSeriesChart *chart = ParentChart();
    // In a perspective 3D view rotated below 270, the order found from the axis is reversed.
    if (chart && chart->View3D() && !chart->View3DOptions().Orthogonal() && chart->View3DOptions().Rotation() < 270)
        forward = !forward;
    return forward;
}

int TChartSeries::PixelX(int index) const
{
    return m_resolvedHorizAxis ? m_resolvedHorizAxis->ValueToPixel(XValue(index)) : 0;
}

int TChartSeries::PixelY(int index) const
{
    return m_resolvedVertAxis ? m_resolvedVertAxis->ValueToPixel(YValue(index)) : 0;
}

void TChartSeries::FireBeforeDrawValues()
{
    if (BeforeDrawValues)
        BeforeDrawValues(*this);
}

void TChartSeries::FireAfterDrawValues()
{
    if (AfterDrawValues)
        AfterDrawValues(*this);
}

void TChartSeries::DrawVisiblePoints()
{
    // No visible point, or FindVisibleRange has not run yet.
    if (m_visibleFirst < 0)
        return;
    if (DrawsForward()) {
        for (int i = m_visibleFirst; i <= m_visibleLast; ++i)
            DrawPoint(i);
    } else {
        for (int i = m_visibleLast; i >= m_visibleFirst; --i)
            DrawPoint(i);
    }
}

// The base type draws nothing; series types override this.
void TChartSeries::DrawPoint(int)
{
}

void TChartSeries::DrawPointMarks()
{
    TSeriesChart *chart = ParentChart();
    if (!chart || m_visibleFirst < 0)
        return;
    TChartCanvas3D &canvas = chart->Canvas();
    const TChartFont &font = *m_marks->Font();
    // Marks are scaled by the 3D zoom only when the canvas cannot draw 3D text itself. Example:
    // size 10 at zoom 150 gives 15, with a minimum of 1.
    if (canvas.Is3D() && chart->View3DOptions().ZoomText() && !canvas.HasText3D()) {
        TChartFont zoomed;
        zoomed.CopyFrom(font);
        const int zoom = chart->View3DOptions().Zoom();
        zoomed.SetSize(std::max(1, static_cast<int>(std::lround(font.Size() * zoom / 100.0))));
        canvas.UseFont(zoomed);
    } else {
        canvas.UseFont(font);
    }
    const TChartPen &frame = *m_marks->Frame();
    const int frameWidth = frame.Visible() ? frame.Width() : 0;
    const int lineHeight = canvas.FontLineHeight();
    // The width of "W" serves as the horizontal padding of each mark.
    const int padding = canvas.MeasureTextWidth(QStringLiteral("W"));

    for (int i = m_visibleFirst; i <= m_visibleLast; ++i) {
        // The test uses the point's index itself, so with DrawEvery 3 only indexes 0, 3, 6 and so
        // on get marks. Null points get none.
        if (i % m_marks->DrawEvery() != 0 || IsNullPoint(i))
            continue;
        const QString text = PointMarkText(i);
        if (text.isEmpty())
            continue;
        const QStringList lines = text.split(TSeriesMarks::LineSeparator);
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, canvas.MeasureTextWidth(line));

        TSeriesMarkPosition position;
        position.Width = widest + padding + 2 * frameWidth;
        // Example: two lines of height 12 with a 1-pixel visible frame give 26; without a frame
        // they give 25.
        position.Height = static_cast<int>(lines.size()) * lineHeight + (frame.Visible() ? 2 * frameWidth : 1);
        position.ArrowFrom = MarkAnchor(i);
        position.ArrowTo = position.ArrowFrom - QPoint(0, MarksRaise());
        // The mark is centred over the arrow's end, and its bottom row lies on that end.
        position.LeftTop
            = QPoint(position.ArrowTo.x() - position.Width / 2, position.ArrowTo.y() - position.Height + 1);
        // A position flagged Custom is drawn as it stands. Otherwise the computed one is stored,
        // so that MarkHitTest can find it.
        const TSeriesMarkPosition *kept = m_marks->Position(i);
        if (kept && kept->Custom)
            position = *kept;
        else
            m_marks->SetPosition(i, position);
        m_marks->DrawMark(canvas, position, lines, m_middleZ);
    }
}

void TChartSeries::DrawLegendSymbol(int index, const TRect &rect)
{
    TSeriesChart *chart = ParentChart();
    // With a colour for each point the series has no single symbol of its own.
    if (!chart || (index == -1 && m_colorEachPoint))
        return;
    TChartCanvas3D &canvas = chart->Canvas();
    canvas.UsePen(*Pen());
    const TColor color = index == -1 ? m_seriesColor : PointColor(index);
    // Null points, or a series whose colour is clNone, get no symbol.
    if (color == clNone)
        return;
    TColor backColor = chart->LegendBackColor();
    TBrushStyle style = Brush()->Style();
    PrepareLegendBrush(backColor, style);
    canvas.UseBrushColor(*Brush(), color, backColor);
    // A brush image takes the place of the style.
    if (Brush()->Image().isNull())
        canvas.SetBrushStyle(style);
    PaintLegendShape(index, rect);
}

void TChartSeries::PrepareLegendBrush(TColor &, TBrushStyle &) const
{
}

void TChartSeries::PaintLegendShape(int, const TRect &rect)
{
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.DrawRect(rect);
    // When the fill matches the legend background, the rectangle is drawn again with a clear
    // brush.
    if (canvas.BrushColor() == ParentChart()->LegendBackColor()) {
        canvas.SetBrushStyle(bsClear);
        canvas.DrawRect(rect);
    }
}

int TChartSeries::HitTest(int, int) const
{
    return -1;
}

int TChartSeries::MarkHitTest(int x, int y) const
{
    QPoint pixel(x, y);
    const TSeriesChart *chart = ParentChart();
    // Marks were drawn at the middle of the depth band, so the click is unprojected at that depth
    // before it is compared.
    if (chart && chart->Canvas().Is3D())
        pixel = chart->Canvas().UnprojectPoint(x, y, m_middleZ);
    return m_marks->HitTest(pixel);
}

void TChartSeries::SetDepthBand(int startZ, int endZ)
{
    m_startZ = startZ;
    m_endZ = endZ;
    // Integer division: a band from 0 to 15 gives a middle of 7.
    m_middleZ = (startZ + endZ) / 2;
}

} // namespace kyr
