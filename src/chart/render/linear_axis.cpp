/*
 * Maps values to pixels along one side of the plot area or along the depth. The value range comes
 * from SetRange or, when automatic, from the panel's paged range or the series on the axis, and
 * ComputeAutoRange resets the working range from it. UpdatePixelSpan takes the pixel ends from the
 * plot area or the total depth. ApplySeriesMargins must follow both, since it widens the working
 * range relative to that span. Every setter that changes something asks the panel to repaint.
 */
#include "linear_axis.h"

#include "custom_axis_panel.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/chart_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kyr {
namespace {

constexpr double MaxPixelOffset = 1e6;

} // namespace

// Only the depth axis starts hidden.
TLinearAxis::TLinearAxis(TCustomAxisPanel &chart, TAxisSide side)
    : m_chart(chart), m_side(side), m_visible(side != TAxisSide::Depth)
{
}

void TLinearAxis::SetVisible(bool visible)
{
    // An unchanged value asks for no repaint.
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_chart.RequestRepaint();
}

void TLinearAxis::SetInverted(bool inverted)
{
    if (inverted == m_inverted)
        return;
    m_inverted = inverted;
    m_chart.RequestRepaint();
}

// Fixes the range and turns automatic ranging off; the bounds are stored in order, so SetRange(10,
// 0) gives 0..10.
void TLinearAxis::SetRange(double minimum, double maximum)
{
    m_automatic = false;
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    m_chart.RequestRepaint();
}

void TLinearAxis::SetAutomatic()
{
    m_automatic = true;
    m_chart.RequestRepaint();
}

bool TLinearAxis::OtherSide() const
{
    return m_side == TAxisSide::Top || m_side == TAxisSide::Right || m_side == TAxisSide::Depth;
}

// Maps a value proportionally into the pixel span. Range 0..100 on pixels 50..250 puts 25 at 100
// when counting from the start, and at 200 when counting back from the end. An empty range maps
// every value to the span's middle.
int TLinearAxis::ValueToPixel(double value) const
{
    const double span = m_rangeMax - m_rangeMin;
    if (span == 0)
        return (m_pixelStart + m_pixelEnd) / 2;
    // Far-off values stop well outside any picture instead of overflowing.
    const double offset =
        std::clamp((value - m_rangeMin) * (m_pixelEnd - m_pixelStart) / span, -MaxPixelOffset, MaxPixelOffset);
    // Values grow to the right and upwards unless the axis is inverted.
    const bool fromStart = Horizontal() != m_inverted;
    return int(std::lround(fromStart ? m_pixelStart + offset : m_pixelEnd - offset));
}

// Inverts ValueToPixel with the same direction rule: on pixels 50..250 with range 0..100, counting
// from the start, pixel 150 gives 50. A zero-length span gives 0.
double TLinearAxis::PixelToValue(int pixel) const
{
    const int size = m_pixelEnd - m_pixelStart;
    if (size == 0)
        return 0;
    const bool fromStart = Horizontal() != m_inverted;
    const int offset = fromStart ? pixel - m_pixelStart : m_pixelEnd - pixel;
    return m_rangeMin + offset * (m_rangeMax - m_rangeMin) / size;
}

QString TLinearAxis::LabelText(double value) const
{
    return QString::number(value);
}

// Collects the extremes of the series on this axis: X for a horizontal axis, Y otherwise. When any
// series on the axis is active, only active ones count; otherwise the inactive ones do, so a chart
// of hidden series still gets a range. Series without points are skipped, and with none left the
// range is 0..0.
void TLinearAxis::SeriesRange(double &minimum, double &maximum) const
{
    const TChartSeriesList &list = m_chart.SeriesList();
    const bool anyActive = std::any_of(list.begin(), list.end(), [this](const TChartSeries *series) {
        return series->Active() && series->IsOnAxis(*this);
    });
    minimum = std::numeric_limits<double>::max();
    maximum = std::numeric_limits<double>::lowest();
    for (const TChartSeries *series : list) {
        if ((anyActive && !series->Active()) || !series->IsOnAxis(*this) || series->PointCount() == 0)
            continue;
        minimum = std::min(minimum, Horizontal() ? series->LowestX() : series->LowestY());
        maximum = std::max(maximum, Horizontal() ? series->HighestX() : series->HighestY());
    }
    if (minimum > maximum)
        minimum = maximum = 0;
}

void TLinearAxis::ComputeAutoRange()
{
    if (m_automatic) {
        // A paged range from the panel takes precedence over the series extremes.
        if (const std::optional<TPageRange> page = m_chart.PagedAxisRange(*this)) {
            m_minimum = page->Minimum;
            m_maximum = page->Maximum;
        } else {
            SeriesRange(m_minimum, m_maximum);
        }
    }
    // The working range restarts from the stored bounds each time, dropping any earlier series
    // margins.
    m_rangeMin = m_minimum;
    m_rangeMax = m_maximum;
}

void TLinearAxis::UpdatePixelSpan()
{
    const TRect plot = m_chart.PlotArea();
    // A depth axis runs from 0 to the depth of all series slots together.
    if (IsDepthAxis()) {
        m_pixelStart = 0;
        m_pixelEnd = m_chart.DepthSizes().TotalDepth;
    } else if (Horizontal()) {
        m_pixelStart = plot.Left;
        m_pixelEnd = plot.Right;
    } else {
        m_pixelStart = plot.Top;
        m_pixelEnd = plot.Bottom;
    }
}

void TLinearAxis::ReserveSpace(TRect &, bool)
{
    // Without labels or a title the axis line runs on the plot area's edge and needs no room.
}

// Widens the value range so the current ends of the pixel span fall startPixels and endPixels
// outside it. The span is shrunk for a moment, the values at the old ends are read, and the span
// is restored. On a horizontal, non-inverted axis, range 0..100 on 50..250 with 20 pixels each way
// gives -12.5 and 112.5. Min and max are sorted because an inverted axis reads them reversed.
void TLinearAxis::ApplySeriesMargins(int startPixels, int endPixels)
{
    if (startPixels == 0 && endPixels == 0)
        return;
    const int oldStart = m_pixelStart;
    const int oldEnd = m_pixelEnd;
    m_pixelStart += startPixels;
    m_pixelEnd -= endPixels;
    const double first = PixelToValue(oldStart);
    const double last = PixelToValue(oldEnd);
    m_pixelStart = oldStart;
    m_pixelEnd = oldEnd;
    m_rangeMin = std::min(first, last);
    m_rangeMax = std::max(first, last);
}

void TLinearAxis::DrawAxis(bool)
{
    // The depth axis draws no line; the others draw a one-pixel black line along their own plot
    // edge.
    if (IsDepthAxis())
        return;
    TChartCanvas3D &canvas = m_chart.Canvas();
    canvas.SetPenStyle(psSolid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clBlack);
    const TRect plot = m_chart.PlotArea();
    switch (m_side) {
    case TAxisSide::Bottom: canvas.HorizontalLine(plot.Left, plot.Right + 1, plot.Bottom); break;
    case TAxisSide::Top: canvas.HorizontalLine(plot.Left, plot.Right + 1, plot.Top); break;
    case TAxisSide::Left: canvas.VerticalLine(plot.Left, plot.Top, plot.Bottom + 1); break;
    case TAxisSide::Right: canvas.VerticalLine(plot.Right, plot.Top, plot.Bottom + 1); break;
    case TAxisSide::Depth: break;
    }
}

} // namespace kyr
