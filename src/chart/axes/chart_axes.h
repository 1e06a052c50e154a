#pragma once

#include "chart/canvas/rect.h"

#include <memory>
#include <vector>

namespace kyr {

class TAxisChart;
class TChartAxis;
class TChartDepthAxis;

// The axes of a chart in list order: the five standard axes Bottom, Top, Left, Right and Depth,
// then the custom axes. It runs the axes' steps of one picture in the chart's order.
class TChartAxes
{
public:
    static constexpr int StandardAxisCount = 5;

    // Makes the standard axes; it does not call the chart, which may still be under construction.
    explicit TChartAxes(TAxisChart &chart);
    ~TChartAxes();
    TChartAxes(const TChartAxes &) = delete;
    TChartAxes &operator=(const TChartAxes &) = delete;

    TAxisChart &Chart() const { return m_chart; }

    int Count() const { return int(m_axes.size()); }
    TChartAxis &At(int index) const { return *m_axes[std::size_t(index)]; }
    int IndexOf(const TChartAxis &axis) const;
    // One of the five standard axes (they take room from the plot area; custom axes do not).
    bool IsStandard(const TChartAxis &axis) const;

    TChartAxis &Bottom() const { return At(0); }
    TChartAxis &Top() const { return At(1); }
    TChartAxis &Left() const { return At(2); }
    TChartAxis &Right() const { return At(3); }
    TChartDepthAxis &Depth() const;

    int CustomAxisCount() const { return Count() - StandardAxisCount; }
    TChartAxis &CustomAxis(int index) const { return At(StandardAxisCount + index); }
    // A new custom axis at the end of the list.
    TChartAxis &AddCustomAxis();
    // Deletes a custom axis; series drawn against it go back to the bottom or left axis.
    void RemoveCustomAxis(TChartAxis &axis);

    // The axes' steps of one picture -------------------------------------------------------

    // Every axis takes its range, then its pixel ends from the current plot area.
    void ComputeRanges();
    // Every shown axis, in list order, takes its room from what the earlier ones left of
    // `plotArea`; an axis whose room would leave nothing takes none. Returns what is left.
    TRect ReserveSpace(TRect plotArea);
    // Every axis takes its pixel ends from the final plot area.
    void UpdatePixelSpans();
    // The bottom, top, left and right axis widen their ranges by the series margins.
    void ApplySeriesMargins();
    // Every shown axis draws itself.
    void DrawAxes();

private:
    TAxisChart &m_chart;
    std::vector<std::unique_ptr<TChartAxis>> m_axes;
};

} // namespace kyr
