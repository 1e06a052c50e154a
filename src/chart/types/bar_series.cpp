/*
 * Draws bars for both directions. YIsMain selects vertical bars, with positions on X and values on
 * Y; otherwise positions are on Y and values on X, as THorizBarSeries sets up. Place computes
 * where a bar starts and how wide it is, from the point spacing, BarWidthPercent and, in mbSide,
 * the series' rank among its side-by-side peers. PositionMargins reserves that room along the
 * position axis. DrawVisiblePoints merges consecutive bars with the same start and colour into one
 * rectangle. For one-colour series whose points come in columns, it reduces each column to its
 * value range first.
 */
#include "chart/types/bar_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/pixel_columns.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace kyr {

TCustomBarSeries::TCustomBarSeries(QObject *parent) : TChartSeries(parent)
{
}

void TCustomBarSeries::SetBarWidthPercent(int percent)
{
    // The percentage is clamped to 1..100, so 150 becomes 100.
    percent = std::clamp(percent, 1, 100);
    if (percent == m_barWidthPercent)
        return;
    m_barWidthPercent = percent;
    RequestRepaint();
}

void TCustomBarSeries::SetMultiBar(TMultiBar multiBar)
{
    if (multiBar == m_multiBar)
        return;
    m_multiBar = multiBar;
    RequestRepaint();
}

void TCustomBarSeries::SetUseOrigin(bool use)
{
    if (use == m_useOrigin)
        return;
    m_useOrigin = use;
    RequestRepaint();
}

void TCustomBarSeries::SetOrigin(double origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    RequestRepaint();
}

double TCustomBarSeries::ValueLow() const
{
    const double low = MainValues()->Lowest();
    // With UseOrigin the origin counts in the extent, so bars have their base on the axis.
    return m_useOrigin ? std::min(low, m_origin) : low;
}

double TCustomBarSeries::ValueHigh() const
{
    const double high = MainValues()->Highest();
    return m_useOrigin ? std::max(high, m_origin) : high;
}

double TCustomBarSeries::HighestX() const
{
    // When Y carries the values, X is the position axis and keeps the base extent; otherwise X
    // carries the values and takes the origin. The other three extent methods follow the same
    // rule.
    return YIsMain() ? TChartSeries::HighestX() : ValueHigh();
}

double TCustomBarSeries::LowestX() const
{
    return YIsMain() ? TChartSeries::LowestX() : ValueLow();
}

double TCustomBarSeries::HighestY() const
{
    return YIsMain() ? ValueHigh() : TChartSeries::HighestY();
}

double TCustomBarSeries::LowestY() const
{
    return YIsMain() ? ValueLow() : TChartSeries::LowestY();
}

TCustomBarSeries::TBarPlace TCustomBarSeries::Place() const
{
    const TSeriesChart *chart = ParentChart();
    const TSeriesAxis *axis = YIsMain() ? ResolvedHorizAxis() : ResolvedVertAxis();
    const int count = PointCount();
    if (!chart || !axis || count == 0)
        return {};
    // The room of a point: the mean distance between neighbours, or the whole axis for one point.
    const TRect plot = chart->PlotArea();
    const TChartValueList &positions = *PositionValues();
    double room = YIsMain() ? plot.Width() : plot.Height();
    if (count > 1) {
        // The span between extreme positions is divided by the gaps between points: 11 points
        // spanning 500 pixels give 50 pixels of room. A span of 0 keeps the whole plot length.
        const int span = std::abs(axis->ValueToPixel(positions.Highest()) - axis->ValueToPixel(positions.Lowest()));
        if (span > 0)
            room = double(span) / (count - 1);
    }
    int sides = 1;
    int side = 0;
    if (m_multiBar == mbSide) {
        sides = 0;
        // In mbSide, every active bar series of the same direction that is also mbSide is counted.
        // This series' rank among them becomes side: the second of three gives side 1 and sides 3.
        for (const TChartSeries *series : chart->SeriesList()) {
            const auto *bars = qobject_cast<const TCustomBarSeries *>(series);
            if (!bars || !bars->Active() || bars->YIsMain() != YIsMain() || bars->m_multiBar != mbSide)
                continue;
            if (bars == this)
                side = sides;
            ++sides;
        }
        // The guard keeps the division below from seeing zero. If this series is not counted, side
        // stays 0.
        sides = std::max(sides, 1);
    }
    const double total = room * m_barWidthPercent / 100.0;
    const int width = std::max(1, int(std::lround(total / sides)));
    // With room 50 and 70%, total is 35. Three sides give width round(11.67) = 12. The start is
    // lround(-17.5) = -18 plus side * 12, so the second series starts at -6.
    return {int(std::lround(-total / 2)) + side * width, width};
}

TSeriesMargins TCustomBarSeries::PositionMargins() const
{
    const TBarPlace place = Place();
    // These are the pixels needed before and after the position pixel: offset -18 and width 36
    // give 18 and 18.
    return {std::max(0, -place.Offset), std::max(0, place.Offset + place.Width)};
}

TSeriesMargins TCustomBarSeries::HorizMargins() const
{
    return YIsMain() ? PositionMargins() : TSeriesMargins{};
}

TSeriesMargins TCustomBarSeries::VertMargins() const
{
    return YIsMain() ? TSeriesMargins{} : PositionMargins();
}

int TCustomBarSeries::OriginPixel() const
{
    const TSeriesAxis &axis = *(YIsMain() ? ResolvedVertAxis() : ResolvedHorizAxis());
    if (m_useOrigin)
        return axis.ValueToPixel(m_origin);
    const TRect plot = ParentChart()->PlotArea();
    if (YIsMain())
        return axis.Inverted() ? plot.Top : plot.Bottom - 1;
    return axis.Inverted() ? plot.Right - 1 : plot.Left;
}

void TCustomBarSeries::DrawVisiblePoints()
{
    if (VisibleFirst() < 0 || !ResolvedHorizAxis() || !ResolvedVertAxis())
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    const TBarPlace place = Place();
    // Bars under four pixels wide get no outline, so they show only the brush colour.
    if (place.Width >= 4)
        canvas.UsePen(*Pen());
    else
        canvas.SetPenStyle(psClear);
    const int origin = OriginPixel();
    const int z = MiddleZ();

    // The bar being gathered: bars on the same pixels across the axis in the same colour join.
    struct TPendingBar
    {
        int Start;
        int Low;
        int High;
        TColor Color;
    };
    // Holds the merged bar until a bar with a different start or colour arrives.
    std::optional<TPendingBar> pending;
    TColor brushColor = clNone;
    const auto draw = [&](const TPendingBar &bar) {
        // The brush is changed only when the colour changes between drawn bars.
        if (bar.Color != brushColor) {
            canvas.UseBrush(*Brush(), bar.Color);
            brushColor = bar.Color;
        }
        const int end = bar.Start + place.Width;
        canvas.RectangleAtDepth(
            YIsMain() ? TRect{bar.Start, bar.Low, end, bar.High} : TRect{bar.Low, bar.Start, bar.High, end}, z);
    };
    // The bar across `low`..`high` (exclusive) joins the pending one where they share pixels.
    const auto addBar = [&](int start, int low, int high, TColor color) {
        // Same start and colour: the extents are merged instead of drawing a second rectangle.
        if (pending && pending->Start == start && pending->Color == color) {
            pending->Low = std::min(pending->Low, low);
            pending->High = std::max(pending->High, high);
            return;
        }
        if (pending)
            draw(*pending);
        pending = TPendingBar{start, low, high, color};
    };
    const auto addPoint = [&](int index) {
        const TColor color = PointColor(index);
        // Points coloured clNone are not drawn.
        if (color == clNone)
            return;
        const int value = ValuePixel(index);
        // The bar spans from the origin to the value, with an exclusive high end, hence +1.
        addBar(PositionPixel(index) + place.Offset, std::min(value, origin), std::max(value, origin) + 1, color);
    };
    const TSeriesAxis *positionAxis = YIsMain() ? ResolvedHorizAxis() : ResolvedVertAxis();
    const TSeriesAxis *valueAxis = YIsMain() ? ResolvedVertAxis() : ResolvedHorizAxis();
    // Columns can be merged only when every bar has the series colour; per-point colours would be
    // lost.
    const bool oneColour = !HasPointColors() && !ColorEachPoint() && SeriesColor() != clNone;
    if (oneColour && PointsComeInColumns(positionAxis, valueAxis, *PositionValues(), VisibleFirst(), VisibleLast())) {
        // The points of one pixel column join into one bar, from the origin to the farthest of
        // them: only the pixels of its extreme values matter.
        ForEachColumn(
            VisibleFirst(), VisibleLast(), [this](int index) { return PositionPixel(index); },
            [&](int pixel, int first, int last) {
                const std::optional<TValueRange> range = ValueRange(*MainValues(), first, last);
                // Without a range, each point is added on its own; addBar still joins those that
                // share a start and colour.
                if (!range) {
                    for (int index = first; index <= last; ++index)
                        addPoint(index);
                    return;
                }
                const int a = valueAxis->ValueToPixel(range->Lowest);
                const int b = valueAxis->ValueToPixel(range->Highest);
                // The column's bar covers the origin and both extreme values.
                addBar(pixel + place.Offset, std::min({a, b, origin}), std::max({a, b, origin}) + 1, SeriesColor());
            });
    } else {
        for (int i = VisibleFirst(); i <= VisibleLast(); ++i)
            addPoint(i);
    }
    // The last pending bar is still undrawn after the loop.
    if (pending)
        draw(*pending);
}

QPoint TCustomBarSeries::MarkAnchor(int index) const
{
    const TBarPlace place = Place();
    // The mark sits across the bar's middle, at the value end of the bar.
    const int across = PositionPixel(index) + place.Offset + place.Width / 2;
    return YIsMain() ? QPoint(across, ValuePixel(index)) : QPoint(ValuePixel(index), across);
}

QStringList TCustomBarSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("No Border"), QStringLiteral("Marks")};
}

void TCustomBarSeries::PrepareForGallery(int style)
{
    if (style == 1)
        Pen()->SetVisible(false);
    else if (style == 2)
        Marks()->SetVisible(true);
}

void TCustomBarSeries::AddSampleValues(int count)
{
    QRandomGenerator &random = *QRandomGenerator::global();
    for (int i = 0; i < count; ++i)
        AddSequential(100 + random.bounded(900));
}

THorizBarSeries::THorizBarSeries(QObject *parent) : TCustomBarSeries(parent)
{
    // Horizontal bars take their positions from Y, kept in ascending order; X values keep no
    // order.
    SetYIsMain(false);
    XValues()->SetOrder(loNone);
    YValues()->SetOrder(loAscending);
}

} // namespace kyr
