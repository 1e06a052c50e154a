/*
 * Holds the chart's axes as owned objects in a single list: the four standard axes and the depth
 * axis come first, and custom axes are appended after them. Range computing, space reservation,
 * pixel spans and drawing each walk the list in order. Space reservation and drawing skip axes
 * that the chart does not show. Removing a custom axis first moves the series that used it back to
 * a standard axis.
 */
#include "chart/axes/chart_axes.h"

#include "chart/axes/chart_axis.h"
#include "chart/axes/chart_depth_axis.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <algorithm>

namespace kyr {

TChartAxes::TChartAxes(TAxisChart &chart) : m_chart(chart)
{
    // This order fixes the indexes: two horizontal axes, then two vertical ones with titles at 90
    // and 270 degrees, then the depth axis at index 4, where Depth() looks for it.
    m_axes.push_back(std::make_unique<TChartAxis>(*this, TAxisPlacement{.Horizontal = true}));
    m_axes.push_back(std::make_unique<TChartAxis>(*this, TAxisPlacement{.Horizontal = true, .OtherSide = true}));
    m_axes.push_back(std::make_unique<TChartAxis>(*this, TAxisPlacement{.TitleAngle = 90}));
    m_axes.push_back(std::make_unique<TChartAxis>(*this, TAxisPlacement{.OtherSide = true, .TitleAngle = 270}));
    m_axes.push_back(std::make_unique<TChartDepthAxis>(*this));
}

TChartAxes::~TChartAxes() = default;

int TChartAxes::IndexOf(const TChartAxis &axis) const
{
    const auto found = std::find_if(m_axes.begin(), m_axes.end(),
                                    [&](const std::unique_ptr<TChartAxis> &item) { return item.get() == &axis; });
    // Returns -1 for an axis that is not in the list.
    return found == m_axes.end() ? -1 : int(found - m_axes.begin());
}

bool TChartAxes::IsStandard(const TChartAxis &axis) const
{
    const int index = IndexOf(axis);
    // Custom axes start at StandardAxisCount, and an axis that is not in the list counts as
    // non-standard.
    return index >= 0 && index < StandardAxisCount;
}

TChartDepthAxis &TChartAxes::Depth() const
{
    return static_cast<TChartDepthAxis &>(At(4));
}

TChartAxis &TChartAxes::AddCustomAxis()
{
    m_axes.push_back(std::make_unique<TChartAxis>(*this, TAxisPlacement{}));
    m_chart.RequestRepaint();
    return *m_axes.back();
}

void TChartAxes::RemoveCustomAxis(TChartAxis &axis)
{
    const int index = IndexOf(axis);
    // This test also catches the -1 of an axis that is not in the list, so such an axis is left
    // alone just like a standard one.
    if (index < StandardAxisCount)
        return;
    // Series are moved off the axis before erase destroys it; afterwards the horizontal ones use
    // aBottomAxis and the vertical ones aLeftAxis.
    for (TChartSeries *series : m_chart.SeriesList()) {
        if (series->CustomHorizAxis() == &axis) {
            series->SetCustomHorizAxis(nullptr);
            series->SetHorizAxis(aBottomAxis);
        }
        if (series->CustomVertAxis() == &axis) {
            series->SetCustomVertAxis(nullptr);
            series->SetVertAxis(aLeftAxis);
        }
    }
    m_axes.erase(m_axes.begin() + index);
    m_chart.RequestRepaint();
}

void TChartAxes::ComputeRanges()
{
    for (const std::unique_ptr<TChartAxis> &axis : m_axes)
        axis->ComputeAutoRange();
    // Pixel spans are updated only after every axis has its range.
    UpdatePixelSpans();
}

TRect TChartAxes::ReserveSpace(TRect plotArea)
{
    for (const std::unique_ptr<TChartAxis> &axis : m_axes) {
        if (!m_chart.AxisShown(*axis))
            continue;
        // Each axis reduces a copy of the area. If what it leaves overlaps the current area in
        // nothing, the area passes unchanged to the next axis.
        TRect reduced = plotArea;
        axis->ReserveSpace(reduced, IsStandard(*axis));
        const TRect kept = plotArea.Intersected(reduced);
        if (!kept.IsEmpty())
            plotArea = kept;
    }
    return plotArea;
}

void TChartAxes::UpdatePixelSpans()
{
    for (const std::unique_ptr<TChartAxis> &axis : m_axes)
        axis->UpdatePixelSpan();
}

void TChartAxes::ApplySeriesMargins()
{
    // Only the first four axes get series margins; the depth axis and custom axes do not.
    for (int i = 0; i < 4; ++i)
        At(i).ApplySeriesMargins();
}

void TChartAxes::DrawAxes()
{
    for (const std::unique_ptr<TChartAxis> &axis : m_axes)
        if (m_chart.AxisShown(*axis))
            axis->DrawAxis(true);
}

} // namespace kyr
