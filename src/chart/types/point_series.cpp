#include "chart/types/point_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/series_pointer.h"
#include "chart/series/value_list.h"

#include <algorithm>

namespace kyr {

TPointSeries::TPointSeries(QObject *parent) : TCustomSeries(parent)
{
    Pointer()->SetVisible(true);
    LinePen()->SetVisible(false);
}

QStringList TPointSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("Circles"), QStringLiteral("Marks")};
}

void TPointSeries::PrepareForGallery(int style)
{
    if (style == 1)
        Pointer()->SetStyle(psCircle);
    else if (style == 2)
        Marks()->SetVisible(true);
}

void TPointSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !Pointer()->Visible())
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    const TRect plot = ParentChart()->PlotArea();
    m_drawn.assign(std::size_t(std::max(0, plot.Width() * plot.Height())), clNone);
    for (int i = VisibleFirst(); i <= VisibleLast(); ++i) {
        const TColor color = PointColor(i);
        if (color == clNone)
            continue;
        const int x = PixelX(i);
        const int y = PixelY(i);
        if (plot.Contains(QPoint(x, y))) {
            TColor &drawn = m_drawn[std::size_t((y - plot.Top) * plot.Width() + (x - plot.Left))];
            if (drawn == color)
                continue;
            drawn = color;
        }
        Pointer()->Draw(canvas, x, y, color, MiddleZ());
    }
}

THorizLineSeries::THorizLineSeries(QObject *parent) : TLineSeries(parent)
{
    SetYIsMain(false);
    XValues()->SetOrder(loNone);
    YValues()->SetOrder(loAscending);
}

} // namespace kyr
