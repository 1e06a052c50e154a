/*
 * Draws one horizontal bar per task, from its start (X) to its "End" value, centred on row Y and
 * BarHeight pixels tall. AddTask stages the end value before AddPoint adds the point. The X extent
 * covers both starts and ends. DrawVisiblePoints maps starts, ends and rows to pixels and passes
 * each bar to the m_bars batch. The bar's anchor is its top-left corner and its shape is its size;
 * the draw callback turns these back into a rectangle.
 */
#include "chart/types/gantt_series.h"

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

TGanttSeries::TGanttSeries(QObject *parent)
    : TChartSeries(parent)
    , m_endValues(new TChartValueList(this, QStringLiteral("End")))
{
    // By default each task gets its own colour.
    SetColorEachPoint(true);
    // A task that starts before the plot may end inside it.
    SetClipsToVisibleRange(false);
}

void TGanttSeries::SetEndValues(const TChartValueList *list)
{
    // Settings are copied onto the series' own list; null is ignored.
    if (list)
        m_endValues->CopySettings(*list);
}

void TGanttSeries::SetBarHeight(int height)
{
    // The height is at least one pixel.
    height = std::max(1, height);
    if (height == m_barHeight)
        return;
    m_barHeight = height;
    RequestRepaint();
}

int TGanttSeries::AddTask(double start, double end, double y, const QString &label, TColor color)
{
    m_endValues->SetPendingValue(end);
    return AddPoint(start, y, label, color);
}

double TGanttSeries::DefaultExtraValue(int, double x, double) const
{
    // A task added without an end ends where it starts.
    return x;
}

double TGanttSeries::HighestX() const
{
    // An empty series reports 0. Otherwise the extent covers starts and ends alike.
    return PointCount() == 0 ? 0 : std::max(TChartSeries::HighestX(), m_endValues->Highest());
}

double TGanttSeries::LowestX() const
{
    return PointCount() == 0 ? 0 : std::min(TChartSeries::LowestX(), m_endValues->Lowest());
}

TRect TGanttSeries::TaskRect(int index) const
{
    return TaskRect(PixelX(index), ResolvedHorizAxis()->ValueToPixel(m_endValues->Value(index)), PixelY(index));
}

TRect TGanttSeries::TaskRect(int start, int end, int y) const
{
    // The bar is centred on the row: y 100 with height 10 spans 95 to 105. The right edge gets +1,
    // so a task whose start and end pixels match is still one pixel wide. min and max allow an end
    // before the start.
    const int top = y - m_barHeight / 2;
    return {std::min(start, end), top, std::max(start, end) + 1, top + m_barHeight};
}

void TGanttSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.UsePen(*Pen());
    const int z = MiddleZ();
    // A wide outline reaches out of the bar by half its width.
    const int reach = Pen()->Width() + 2;
    TColor brushColor = clNone;
    const TSeriesAxis &horizontal = *ResolvedHorizAxis();
    TColumnPixels starts(horizontal, ResolvedVertAxis(), *XValues(), VisibleFirst(), VisibleLast());
    TColumnPixels ends(horizontal, ResolvedVertAxis(), *m_endValues, VisibleFirst(), VisibleLast());
    const TAxisPixels rows(*ResolvedVertAxis());
    const TChartValueList &values = *YValues();
    m_bars.Draw(
        canvas, VisibleFirst(), VisibleLast(),
        [&](int index) -> std::optional<TFigurePlace> {
            const TColor color = PointColor(index);
            if (color == clNone)
                return std::nullopt;
            const TRect rect = TaskRect(starts.PixelAt(index), ends.PixelAt(index), rows.Pixel(values.Value(index)));
            // The anchor is the top-left corner and the shape is the size, so bars of equal size
            // share a shape.
            return TFigurePlace{QPoint(rect.Left, rect.Top), QPoint(rect.Width(), rect.Height()), color};
        },
        [reach](QPoint size) { return QRect(-reach, -reach, size.x() + 2 * reach, size.y() + 2 * reach); },
        [&](const TFigurePlace &bar) {
            // The brush is changed only when the colour changes between drawn bars.
            if (bar.Color != brushColor) {
                canvas.UseBrush(*Brush(), bar.Color);
                brushColor = bar.Color;
            }
            const QPoint end = bar.Anchor + bar.Shape;
            canvas.RectangleAtDepth(TRect{bar.Anchor.x(), bar.Anchor.y(), end.x(), end.y()}, z);
        });
}

QPoint TGanttSeries::MarkAnchor(int index) const
{
    const TRect rect = TaskRect(index);
    // The mark sits at the top middle of the bar.
    return {(rect.Left + rect.Right) / 2, rect.Top};
}

QStringList TGanttSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("Thin"), QStringLiteral("Marks")};
}

void TGanttSeries::PrepareForGallery(int style)
{
    if (style == 1)
        SetBarHeight(4);
    else if (style == 2)
        Marks()->SetVisible(true);
}

// Tasks in a few rows, each starting a little after the one before.
void TGanttSeries::AddSampleValues(int count)
{
    QRandomGenerator &random = *QRandomGenerator::global();
    double start = 0;
    for (int i = 0; i < count; ++i) {
        start += random.bounded(3.0);
        // Tasks cycle through four rows and last from 2 to 8 units.
        AddTask(start, start + 2 + random.bounded(6.0), i % 4);
    }
}

} // namespace kyr
