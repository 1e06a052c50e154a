/*
 * Point series put a marker on each visible point and draw no line: the constructor shows the
 * pointer and hides the line pen. Drawing goes through m_markers with three callbacks, one for
 * where and in what colour a point's marker goes, one for the box a marker can cover around its
 * anchor, and one that paints it with the series pointer. The horizontal line series is a line
 * series whose Y values are the main ones, kept ascending, while its X values are left unordered.
 */
#include "chart/types/point_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/axis_pixels.h"
#include "chart/series/column_pixels.h"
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
    // Without visible points, a shown pointer or both resolved axes there is nowhere to place
    // markers.
    if (VisibleFirst() < 0 || !Pointer()->Visible() || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    const TSeriesPointer &pointer = *Pointer();
    const int z = MiddleZ();
    // A marker's outline and a cross's lines reach past its size by the pen's width at most.
    const int reach = std::max(pointer.HorizSize(), pointer.VertSize()) + pointer.Pen()->Width() + 2;
    // Columns turn each visible index's X value into a pixel column, and rows turn a Y value into
    // a pixel row on the vertical axis.
    TColumnPixels columns(*ResolvedHorizAxis(), ResolvedVertAxis(), *XValues(), VisibleFirst(), VisibleLast());
    const TAxisPixels rows(*ResolvedVertAxis());
    const TChartValueList &values = *YValues();
    m_markers.Draw(
        canvas, VisibleFirst(), VisibleLast(),
        [&](int index) -> std::optional<TFigurePlace> {
            const TColor color = PointColor(index);
            // A point coloured clNone gets no marker.
            if (color == clNone)
                return std::nullopt;
            return TFigurePlace{QPoint(columns.PixelAt(index), rows.Pixel(values.Value(index))), QPoint(), color};
        },
        [reach](QPoint) { return QRect(-reach, -reach, 2 * reach + 1, 2 * reach + 1); },
        [&](const TFigurePlace &marker) {
            pointer.Draw(canvas, marker.Anchor.x(), marker.Anchor.y(), marker.Color, z);
        });
}

THorizLineSeries::THorizLineSeries(QObject *parent) : TLineSeries(parent)
{
    // Y positions the points and X carries the values, so only Y is kept in ascending order.
    SetYIsMain(false);
    XValues()->SetOrder(loNone);
    YValues()->SetOrder(loAscending);
}

} // namespace kyr
