#pragma once

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/color.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"

#include <QColor>
#include <QImage>

namespace kyr::test {

// A series that joins its points with straight lines in its colour.
class TestLineSeries : public TChartSeries
{
public:
    TestLineSeries() { SetConnectsPoints(true); }

    void DrawVisiblePoints() override
    {
        TChartCanvas3D &canvas = ParentChart()->Canvas();
        canvas.UsePenColor(*Pen(), SeriesColor());
        canvas.PenMoveTo(PixelX(VisibleFirst()), PixelY(VisibleFirst()));
        for (int i = VisibleFirst() + 1; i <= VisibleLast(); ++i)
            canvas.PenLineTo(PixelX(i), PixelY(i));
        // A line leaves out its end pixel; the last point is drawn too.
        canvas.PenLineTo(PixelX(VisibleLast()) + 1, PixelY(VisibleLast()));
    }
};

// A series drawn without axes (as a pie would be).
class AxislessSeries : public TChartSeries
{
public:
    using TChartSeries::TChartSeries;
    bool NeedsAxes() const override { return false; }
};

// A chart series owned by the chart: created with `new`, deleted by the chart.
template <typename Series = TestLineSeries>
Series &AddSeries(TChart &chart, TColor color, std::initializer_list<QPointF> points = {})
{
    auto *series = new Series;
    series->SetSeriesColor(color);
    series->SetParentChart(&chart);
    for (const QPointF &point : points)
        series->AddPoint(point.x(), point.y());
    return *series;
}

// A chart of the given size with a flat view, as the program's charts are.
inline void MakeFlat(TChart &chart, int width, int height)
{
    chart.resize(width, height);
    chart.SetView3D(false);
}

inline TColor PixelColor(const QImage &image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// A sloped line may pass a computed point one pixel off; any pixel around it will do.
inline bool HasColorNear(const QImage &picture, QPoint point, TColor color)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (PixelColor(picture, point.x() + dx, point.y() + dy) == color)
                return true;
    return false;
}

} // namespace kyr::test
