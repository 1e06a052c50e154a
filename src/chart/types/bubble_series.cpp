/*
 * Draws a circle for each point. The radius comes from the extra "Radius" value list; AddBubble
 * stages that radius before AddPoint adds the point. The Y extent is widened by each radius, and
 * the radius is converted to pixels along the vertical axis, both above and below the centre. Each
 * visible bubble is filled in its own point colour.
 */
#include "chart/types/bubble_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace kyr {

TBubbleSeries::TBubbleSeries(QObject *parent)
    : TChartSeries(parent)
    , m_radius(new TChartValueList(this, QStringLiteral("Radius")))
{
    // By default each bubble gets its own colour.
    SetColorEachPoint(true);
}

void TBubbleSeries::SetRadiusValues(const TChartValueList *list)
{
    // Settings are copied from the given list onto the series' own list; null is ignored.
    if (list)
        m_radius->CopySettings(*list);
}

int TBubbleSeries::AddBubble(double x, double y, double radius, const QString &label, TColor color)
{
    m_radius->SetPendingValue(radius);
    return AddPoint(x, y, label, color);
}

double TBubbleSeries::HighestY() const
{
    double highest = PointCount() == 0 ? 0 : YValue(0);
    for (int i = 0; i < PointCount(); ++i)
        highest = std::max(highest, YValue(i) + std::fabs(m_radius->Value(i)));
    return highest;
}

double TBubbleSeries::LowestY() const
{
    double lowest = PointCount() == 0 ? 0 : YValue(0);
    for (int i = 0; i < PointCount(); ++i)
        lowest = std::min(lowest, YValue(i) - std::fabs(m_radius->Value(i)));
    return lowest;
}

int TBubbleSeries::RadiusPixels(int index) const
{
    const TSeriesAxis &vertical = *ResolvedVertAxis();
    const double y = YValue(index);
    // The radius in pixels is the vertical distance between y and y + |radius|, at least 2; for
    // example, a 3-unit radius at 0.5 pixels per unit gives 2.
    return std::max(2,
                    std::abs(vertical.ValueToPixel(y + std::fabs(m_radius->Value(index))) - vertical.ValueToPixel(y)));
}

void TBubbleSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    canvas.UsePen(*Pen());
    for (int i = VisibleFirst(); i <= VisibleLast(); ++i) {
        const TColor color = PointColor(i);
        if (color == clNone)
            continue;
        // The brush is set again for every bubble, since each may have a different colour.
        canvas.UseBrush(*Brush(), color);
        const int x = PixelX(i);
        const int y = PixelY(i);
        const int r = RadiusPixels(i);
        canvas.EllipseAtDepth(x - r, y - r, x + r, y + r, MiddleZ());
    }
}

void TBubbleSeries::PaintLegendShape(int, const TRect &rect)
{
    // The legend circle is a square on the box's smaller side, centred horizontally and aligned to
    // the top.
    const int size = std::min(rect.Width(), rect.Height()) - 1;
    const int left = (rect.Left + rect.Right - size) / 2;
    ParentChart()->Canvas().DrawEllipse(left, rect.Top, left + size, rect.Top + size);
}

QStringList TBubbleSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("No Border"), QStringLiteral("Marks")};
}

void TBubbleSeries::PrepareForGallery(int style)
{
    if (style == 1)
        Pen()->SetVisible(false);
    else if (style == 2)
        Marks()->SetVisible(true);
}

void TBubbleSeries::AddSampleValues(int count)
{
    QRandomGenerator &random = *QRandomGenerator::global();
    for (int i = 0; i < count; ++i)
        AddBubble(i, random.bounded(1000.0), 20 + random.bounded(80.0));
}

} // namespace kyr
