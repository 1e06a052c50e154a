// The range of an axis and the conversions between values and pixels.
#include "chart/axes/chart_axis.h"

#include "chart/axes/axis_limits.h"
#include "chart/axes/axis_round.h"
#include "chart/axes/chart_axes.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kyr {
namespace {

// Widens `range` to hold low .. high, or starts it there.
void Include(std::optional<TAxisValueRange> &range, double low, double high)
{
    // With no range yet, the first call starts it at `low` .. `high`.
    range = range ? TAxisValueRange{std::min(range->Minimum, low), std::max(range->Maximum, high)}
                  : TAxisValueRange{low, high};
}

} // namespace

// ---------------------------------------------------------------- range

bool TChartAxis::DetectDateTime()
{
    // Only the first active series drawn against this axis decides the result. With no such
    // series, the result is false.
    m_isDateTimeAxis = false;
    for (const TChartSeries *series : ParentChart().SeriesList()) {
        if (series->Active() && series->IsOnAxis(*this)) {
            m_isDateTimeAxis = (m_horizontal ? series->XValues() : series->YValues())->DateTime();
            break;
        }
    }
    return m_isDateTimeAxis;
}

// Spans the depth orders of all active series. For labels other than values, each order gets a
// slot one unit wide. For example, orders 0 to 2 give −0.5 .. 2.5, and the lower end is always
// −0.5.
TAxisValueRange TChartAxis::DepthSeriesRange() const
{
    std::optional<TAxisValueRange> orders;
    for (const TChartSeries *series : ParentChart().SeriesList())
        if (series->Active())
            Include(orders, series->DepthOrder(), series->DepthOrder());
    const TAxisValueRange found = orders.value_or(TAxisValueRange{});
    if (EffectiveLabelStyle() == talValue)
        return found;
    // One slot per depth order, the series titles in the middle of their slots.
    return {-0.5, found.Maximum + 0.5};
}

TAxisValueRange TChartAxis::SeriesRange() const
{
    if (m_isDepthAxis)
        return DepthSeriesRange();
    const TAxisChart &chart = ParentChart();
    // A paged range, when the chart supplies one, replaces the series data entirely.
    if (const std::optional<TAxisValueRange> page = chart.PagedAxisRange(*this))
        return *page;

    // Inactive series count only when no active series is drawn against the axis.
    const TChartSeriesList &list = chart.SeriesList();
    const bool anyActive = std::any_of(list.begin(), list.end(), [this](const TChartSeries *series) {
        return series->Active() && series->IsOnAxis(*this);
    });
    std::optional<TAxisValueRange> range;
    for (const TChartSeries *series : list) {
        if ((anyActive && !series->Active()) || series->PointCount() == 0 || !series->NeedsAxes())
            continue;
        // A series set to both horizontal or both vertical axes counts for every axis of that
        // direction.
        const bool onAxis = m_horizontal ? series->HorizAxis() == aBothHorizAxis || series->ResolvedHorizAxis() == this
                                         : series->VertAxis() == aBothVertAxis || series->ResolvedVertAxis() == this;
        if (!onAxis)
            continue;
        if (m_horizontal)
            Include(range, series->LowestX(), series->HighestX());
        else
            Include(range, series->LowestY(), series->HighestY());
    }
    return range.value_or(TAxisValueRange{});
}

void TChartAxis::ComputeAutoRange()
{
    // `m_automatic` takes both ends from the series. Otherwise, each automatic flag takes only its
    // own end.
    if (m_automatic || m_automaticMaximum || m_automaticMinimum) {
        const TAxisValueRange series = SeriesRange();
        if (m_automatic || m_automaticMaximum)
            m_maximum = series.Maximum;
        if (m_automatic || m_automaticMinimum)
            m_minimum = series.Minimum;
    }
    m_rangeMax = m_maximum;
    m_rangeMin = m_minimum;
    RecalcScale();
}

// Converts the start and end percentages into pixels along the plot, or along the total depth for
// a depth axis. For example, plot left 50, width 400 and percentages 0 and 100 give 50 .. 450, a
// size of 400 and a centre of 250.
void TChartAxis::UpdatePixelSpan()
{
    const TAxisChart &chart = ParentChart();
    const TRect plot = chart.PlotArea();
    int base;
    int length;
    if (m_isDepthAxis) {
        base = 0;
        length = chart.TotalDepth();
    } else if (m_horizontal) {
        base = plot.Left;
        length = plot.Width();
    } else {
        base = plot.Top;
        length = plot.Height();
    }
    m_pixelStart = base + RoundHalfEven(length * 0.01 * m_startPosition);
    m_pixelEnd = base + RoundHalfEven(length * 0.01 * m_endPosition);
    m_pixelSize = m_pixelEnd - m_pixelStart;
    m_pixelCenter = (m_pixelStart + m_pixelEnd) / 2;
    RecalcScale();
}

void TChartAxis::RecalcScale()
{
    m_rangeSpan = m_rangeMax - m_rangeMin;
    m_rangeIsZero = m_rangeSpan == 0;
    // A zero span leaves both scales at 0 rather than dividing by it. A non-positive end uses 0 as
    // its logarithm.
    m_pixelsPerUnit = m_rangeIsZero ? 0 : m_pixelSize / m_rangeSpan;
    m_lnMin = m_rangeMin > 0 ? std::log(m_rangeMin) : 0;
    m_lnMax = m_rangeMax > 0 ? std::log(m_rangeMax) : 0;
    m_lnSpan = m_lnMax - m_lnMin;
    m_pixelsPerLnUnit = m_lnSpan == 0 ? 0 : m_pixelSize / m_lnSpan;
}

void TChartAxis::ApplySeriesMargins()
{
    // Pixels kept free at the start (left, top) and at the end (right, bottom) of the axis. The
    // start shows the minimum on a horizontal axis and the maximum on a vertical one.
    const bool startAutomatic = m_horizontal ? m_automaticMinimum : m_automaticMaximum;
    const bool endAutomatic = m_horizontal ? m_automaticMaximum : m_automaticMinimum;
    int start = 0;
    int end = 0;
    for (const TChartSeries *series : ParentChart().SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(*this))
            continue;
        const TSeriesMargins margins = m_horizontal ? series->HorizMargins() : series->VertMargins();
        if (startAutomatic)
            start = std::max(start, margins.Low);
        if (endAutomatic)
            end = std::max(end, margins.High);
    }
    // Without margins the range stays exactly as it is; margins that leave no pixel between
    // them would collapse it, so they are not applied.
    if ((start == 0 && end == 0) || m_pixelSize - start - end < 1)
        return;

    // Narrows the pixel span by the margins, then asks which values the old ends map to under the
    // narrowed scale. For example, values 0..100 on pixels 0..400 with margins of 20 give a span
    // of 20..380, and the old ends map to about −5.56 and 105.56. `UpdatePixelSpan` then restores
    // the full span, so the widened range puts 0..100 twenty pixels inside each end.
    const int oldStart = m_pixelStart;
    const int oldEnd = m_pixelEnd;
    m_pixelStart += start;
    m_pixelEnd -= end;
    m_pixelSize = m_pixelEnd - m_pixelStart;
    const double atStart = PixelToValue(oldStart);
    const double atEnd = PixelToValue(oldEnd);
    UpdatePixelSpan();
    m_rangeMin = std::min(atStart, atEnd);
    m_rangeMax = std::max(atStart, atEnd);
    RecalcScale();
}

// Turns off every automatic flag, so a later `ComputeAutoRange` keeps these limits. Reversed
// limits are swapped.
void TChartAxis::SetRange(double minimum, double maximum)
{
    m_automatic = false;
    m_automaticMinimum = false;
    m_automaticMaximum = false;
    if (minimum > maximum)
        std::swap(minimum, maximum);
    Change(m_minimum, minimum);
    Change(m_maximum, maximum);
    // A range narrower than `MinAxisRange` is widened upwards from the minimum.
    if (m_maximum - m_minimum < MinAxisRange)
        Change(m_maximum, m_minimum + MinAxisRange);
}

void TChartAxis::ScrollBy(double offset, bool checkLimits)
{
    // With limit checking, a zero offset does nothing. Scrolling towards larger values goes ahead
    // only while the series maximum lies beyond the current maximum, and scrolling towards smaller
    // values only while the series minimum lies beyond the current minimum.
    if (checkLimits) {
        if (offset == 0)
            return;
        const TAxisValueRange series = SeriesRange();
        if (offset > 0 ? !(series.Maximum > m_maximum) : !(series.Minimum < m_minimum))
            return;
    }
    m_automatic = false;
    m_automaticMaximum = false;
    m_automaticMinimum = false;
    m_maximum += offset;
    m_minimum += offset;
    RequestRepaint();
}

// ---------------------------------------------------------------- conversions

int TChartAxis::ValueToPixel(double value) const
{
    return ValueToPixelAlong(value, m_horizontal);
}

int TChartAxis::ValueToPixelX(double value) const
{
    return ValueToPixelAlong(value, true);
}

int TChartAxis::ValueToPixelY(double value) const
{
    return ValueToPixelAlong(value, false);
}

std::optional<TLinearPixelScale> TChartAxis::LinearPixelScale() const
{
    return LinearScaleAlong(m_horizontal);
}

// There is no linear scale for depth, logarithmic or zero-span axes. Horizontal values grow from
// the start pixel. Vertical values grow from the end pixel (the bottom) with a negated slope, so
// that larger values appear higher. Inverting swaps both.
std::optional<TLinearPixelScale> TChartAxis::LinearScaleAlong(bool horizontal) const
{
    if (m_isDepthAxis || m_logarithmic || m_rangeIsZero)
        return std::nullopt;
    // Larger values lie to the right and higher up, unless the axis is inverted.
    const bool fromStart = horizontal != m_inverted;
    return TLinearPixelScale{double(fromStart ? m_pixelStart : m_pixelEnd), m_rangeMin,
                             fromStart ? m_pixelsPerUnit : -m_pixelsPerUnit, double(MaxPixelPos)};
}

int TChartAxis::ValueToPixelAlong(double value, bool horizontal) const
{
    if (const std::optional<TLinearPixelScale> scale = LinearScaleAlong(horizontal))
        return scale->Pixel(value);
    // A depth-axis pixel is an offset into the view's depth, counted from 0. A zero span puts
    // every value at the centre.
    if (m_isDepthAxis) {
        if (m_rangeIsZero)
            return m_pixelCenter;
        // An offset into the depth of the view.
        return RoundHalfEven(m_inverted ? m_pixelsPerUnit * (m_rangeMax - value)
                                        : (value - m_rangeMin) * m_pixelsPerUnit);
    }
    if (m_logarithmic)
        return LogValueToPixel(value, horizontal);
    // This is reached only on a linear axis with a zero span, so every value lands at the centre.
    return m_pixelCenter;
}

int TChartAxis::LogValueToPixel(double value, bool horizontal) const
{
    // Non-positive values have no logarithm and are pinned to the end where the minimum is drawn:
    // the left end on a horizontal axis and the bottom end on a vertical one, or the opposite ends
    // when inverted.
    if (!(value > 0)) {
        const bool atEnd = horizontal ? m_inverted : !m_inverted;
        return atEnd ? m_pixelEnd : m_pixelStart;
    }
    if (m_lnSpan == 0)
        return m_pixelCenter;
    const double ln = std::log(value);
    const double offset
        = std::nearbyint(m_inverted ? m_pixelsPerLnUnit * (m_lnMax - ln) : (ln - m_lnMin) * m_pixelsPerLnUnit);
    return RoundHalfEven(horizontal ? m_pixelStart + offset : m_pixelEnd - offset);
}

double TChartAxis::PixelToValue(int pixel) const
{
    // A span under one pixel gives 0 rather than dividing by the size.
    if (m_pixelSize < 1)
        return 0;
    if (m_logarithmic)
        return LogPixelToValue(pixel);
    const double offset = (m_inverted ? m_pixelEnd - pixel : pixel - m_pixelStart) * m_rangeSpan / m_pixelSize;
    // A vertical axis counts down from the maximum because its start pixel is the top.
    return m_horizontal ? m_rangeMin + offset : m_rangeMax - offset;
}

double TChartAxis::LogPixelToValue(int pixel) const
{
    const bool maximumAtStart = m_horizontal ? m_inverted : !m_inverted;
    // The exact end pixels return the range ends directly, without a round trip through `exp` and
    // `log`.
    if (pixel == m_pixelStart)
        return maximumAtStart ? m_rangeMax : m_rangeMin;
    if (pixel == m_pixelEnd)
        return maximumAtStart ? m_rangeMin : m_rangeMax;
    if (m_lnSpan == 0)
        return m_rangeMin;
    const double offset = (m_inverted ? m_pixelEnd - pixel : pixel - m_pixelStart) * m_lnSpan / m_pixelSize;
    return m_horizontal ? std::exp(m_lnMin + offset) : std::exp(m_lnMax - offset);
}

// Converts an amount into a length in pixels, not into a position. For example, 4 pixels per unit
// and a value of 2.5 give 10. Non-positive amounts and zero spans give 0.
int TChartAxis::ValueToPixelSize(double value) const
{
    if (!(value > 0))
        return 0;
    if (m_logarithmic)
        return m_lnSpan == 0 ? 0 : RoundHalfEven(std::log(value) * m_pixelsPerLnUnit);
    return m_rangeSpan == 0 ? 0 : RoundHalfEven(value * m_pixelsPerUnit);
}

} // namespace kyr
