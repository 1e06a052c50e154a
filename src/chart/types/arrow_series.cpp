/*
 * Draws one arrow per point, from (X, Y) to a second point held in two extra value lists, EndX and
 * EndY. AddArrow stages the end values on those lists before AddPoint adds the point. Points added
 * without end values take their ends from DefaultExtraValue. The X and Y extents cover both starts
 * and ends. DrawVisiblePoints maps each point's start and end to pixels and hands them to the
 * m_arrows batch. It passes three callbacks: one returns each arrow's place, one returns its
 * bounding box, and one draws it.
 */
#include "chart/types/arrow_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/axis_pixels.h"
#include "chart/series/column_pixels.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QRandomGenerator>

#include <algorithm>

namespace kyr {

TArrowSeries::TArrowSeries(QObject *parent)
    : TChartSeries(parent)
    , m_endX(new TChartValueList(this, QStringLiteral("EndX")))
    , m_endY(new TChartValueList(this, QStringLiteral("EndY")))
{
    // By default each arrow gets its own colour.
    SetColorEachPoint(true);
    // An arrow may come into the plot from a start outside it.
    SetClipsToVisibleRange(false);
}

void TArrowSeries::SetEndXValues(const TChartValueList *list)
{
    // The given list is not adopted. Its settings are copied onto the series' own list, and null
    // is ignored.
    if (list)
        m_endX->CopySettings(*list);
}

void TArrowSeries::SetEndYValues(const TChartValueList *list)
{
    if (list)
        m_endY->CopySettings(*list);
}

void TArrowSeries::SetArrowWidth(int width)
{
    // Sizes are at least one pixel; for example, 0 becomes 1.
    width = std::max(1, width);
    if (width == m_arrowWidth)
        return;
    m_arrowWidth = width;
    RequestRepaint();
}

void TArrowSeries::SetArrowHeight(int height)
{
    height = std::max(1, height);
    if (height == m_arrowHeight)
        return;
    m_arrowHeight = height;
    RequestRepaint();
}

int TArrowSeries::AddArrow(double x0, double y0, double x1, double y1, const QString &label, TColor color)
{
    // The end values are staged on their lists before AddPoint adds the point that goes with them.
    m_endX->SetPendingValue(x1);
    m_endY->SetPendingValue(y1);
    return AddPoint(x0, y0, label, color);
}

double TArrowSeries::DefaultExtraValue(int list, double x, double y) const
{
    // A point added without ends gets EndX equal to its x; any other list gets its y, so the arrow
    // has no length.
    return ValueLists().At(list) == m_endX ? x : y;
}

double TArrowSeries::HighestX() const
{
    // An empty series reports 0. Otherwise the extent covers both starts and ends, and the same
    // holds for the three methods below.
    return PointCount() == 0 ? 0 : std::max(TChartSeries::HighestX(), m_endX->Highest());
}

double TArrowSeries::LowestX() const
{
    return PointCount() == 0 ? 0 : std::min(TChartSeries::LowestX(), m_endX->Lowest());
}

double TArrowSeries::HighestY() const
{
    return PointCount() == 0 ? 0 : std::max(TChartSeries::HighestY(), m_endY->Highest());
}

double TArrowSeries::LowestY() const
{
    return PointCount() == 0 ? 0 : std::min(TChartSeries::LowestY(), m_endY->Lowest());
}

void TArrowSeries::DrawArrow(QPoint from, QPoint to, TColor color)
{
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.UsePenColor(*Pen(), color);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(color);
    canvas.DrawArrow(true, from, to, m_arrowWidth, m_arrowHeight, MiddleZ());
}

void TArrowSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    const TSeriesAxis &horizontal = *ResolvedHorizAxis();
    const TSeriesAxis &vertical = *ResolvedVertAxis();
    // The head reaches sideways from the shaft by half its width, and the pen past the head.
    const int reach = std::max(m_arrowWidth, m_arrowHeight) + Pen()->Width() + 2;
    // Starts and ends are each mapped along the horizontal axis over the visible range, and rows
    // along the vertical axis.
    TColumnPixels starts(horizontal, &vertical, *XValues(), VisibleFirst(), VisibleLast());
    TColumnPixels ends(horizontal, &vertical, *m_endX, VisibleFirst(), VisibleLast());
    const TAxisPixels rows(vertical);
    const TChartValueList &values = *YValues();
    m_arrows.Draw(
        ParentChart()->Canvas(), VisibleFirst(), VisibleLast(),
        [&](int index) -> std::optional<TFigurePlace> {
            const TColor color = PointColor(index);
            if (color == clNone)
                return std::nullopt;
            const QPoint from(starts.PixelAt(index), rows.Pixel(values.Value(index)));
            const QPoint to(ends.PixelAt(index), rows.Pixel(m_endY->Value(index)));
            // The anchor is the start and the shape is the vector to the end, so arrows of equal
            // direction and length share a shape.
            return TFigurePlace{from, to - from, color};
        },
        [reach](QPoint head) {
            // The box runs from the start (0, 0) to the head, grown by reach on every side. A head
            // at (30, -10) with reach 11 gives x from -11 to 41 and y from -21 to 11.
            const QRect shaft = QRect(QPoint(0, 0), QPoint(head.x(), head.y())).normalized();
            return shaft.adjusted(-reach, -reach, reach, reach);
        },
        [this](const TFigurePlace &arrow) { DrawArrow(arrow.Anchor, arrow.Anchor + arrow.Shape, arrow.Color); });
}

void TArrowSeries::PaintLegendShape(int index, const TRect &rect)
{
    const int middle = (rect.Top + rect.Bottom) / 2;
    // The legend arrow crosses the middle of the box from left to right. A negative index uses the
    // series colour.
    DrawArrow({rect.Left, middle}, {rect.Right - 1, middle}, index < 0 ? SeriesColor() : PointColor(index));
}

QStringList TArrowSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("Wide Heads"), QStringLiteral("Marks")};
}

void TArrowSeries::PrepareForGallery(int style)
{
    if (style == 1) {
        SetArrowWidth(16);
        SetArrowHeight(12);
    } else if (style == 2) {
        Marks()->SetVisible(true);
    }
}

void TArrowSeries::AddSampleValues(int count)
{
    QRandomGenerator &random = *QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        const double x = random.bounded(1000.0);
        const double y = random.bounded(1000.0);
        // Each end lies within 150 units of its start on each axis.
        AddArrow(x, y, x + random.bounded(300.0) - 150, y + random.bounded(300.0) - 150);
    }
}

} // namespace kyr
