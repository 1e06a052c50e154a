/*
 * Draws a shape series as one figure, chosen by the style, on the 3D canvas at the series' middle
 * depth. The figure fills the box whose opposite corners are the pixel positions of points 0 and
 * 1. DrawVisiblePoints sets the series' pen and brush on the canvas before calling DrawFigure. The
 * legend swatch calls DrawFigure directly, using whatever pen and brush the canvas holds at that
 * moment. A style change requests a repaint only when the value actually differs.
 */
#include "chart/types/shape_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/series_chart.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace kyr {

TChartShape::TChartShape(QObject *parent) : TChartSeries(parent)
{
    SetClipsToVisibleRange(false);
}

void TChartShape::SetStyle(TChartShapeStyle style)
{
    // Setting the current style again causes no repaint.
    if (style == m_style)
        return;
    m_style = style;
    RequestRepaint();
}

QStringList TChartShape::SubGalleryStyles() const
{
    return {QStringLiteral("Rectangle"), QStringLiteral("Circle"), QStringLiteral("Triangle"),
            QStringLiteral("Diamond"), QStringLiteral("Line")};
}

void TChartShape::PrepareForGallery(int style)
{
    // Gallery indices outside the enum are clamped to its ends: -1 becomes the rectangle and 7
    // becomes the line.
    SetStyle(TChartShapeStyle(std::clamp(style, 0, int(chasLine))));
}

void TChartShape::DrawVisiblePoints()
{
    // With fewer than two points there is no second corner, so nothing is drawn.
    if (PointCount() < 2)
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.UsePen(*Pen());
    canvas.UseBrush(*Brush(), SeriesColor());
    DrawFigure({PixelX(0), PixelY(0)}, {PixelX(1), PixelY(1)});
}

void TChartShape::PaintLegendShape(int, const TRect &rect)
{
    // Right and bottom are taken one less because DrawFigure includes both corners.
    DrawFigure({rect.Left, rect.Top}, {rect.Right - 1, rect.Bottom - 1});
}

void TChartShape::DrawFigure(QPoint from, QPoint to)
{
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    const int z = MiddleZ();
    // The corners are normalised so the figure does not depend on which point is left or above:
    // (40,10) and (20,30) give left 20, right 40, top 10, bottom 30.
    const int left = std::min(from.x(), to.x());
    const int right = std::max(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    const int bottom = std::max(from.y(), to.y());
    const int middleX = (left + right) / 2;
    const int middleY = (top + bottom) / 2;
    switch (m_style) {
    case chasRectangle:
        canvas.RectangleAtDepth({left, top, right + 1, bottom + 1}, z);
        break;
    case chasCircle:
        canvas.EllipseAtDepth(left, top, right, bottom, z);
        break;
    case chasTriangle: {
        const std::array<QPoint, 3> corners{QPoint(left, bottom), QPoint(middleX, top), QPoint(right, bottom)};
        canvas.PolygonAtDepth(corners, z);
        break;
    }
    case chasDiamond: {
        const std::array<QPoint, 4> corners{QPoint(middleX, top), QPoint(right, middleY), QPoint(middleX, bottom),
                                            QPoint(left, middleY)};
        canvas.PolygonAtDepth(corners, z);
        break;
    }
    // The line joins the original points, not the normalised corners, so (20,30) to (40,10) rises
    // to the right.
    case chasLine:
        canvas.LineAtDepth(from.x(), from.y(), to.x(), to.y(), z);
        break;
    }
}

void TChartShape::AddSampleValues(int count)
{
    // Each sample point gets an x and a y drawn uniformly from [0, 100).
    QRandomGenerator &random = *QRandomGenerator::global();
    for (int i = 0; i < count; ++i)
        AddPoint(random.bounded(100.0), random.bounded(100.0));
}

} // namespace kyr
