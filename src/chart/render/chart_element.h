#pragma once

namespace kyr {

class TChartAxis;
class TChartSeries;
class TChartTitle;

enum class TChartElementKind {
    None,
    LegendItem,
    Axis,
    SeriesValue,
    Title,
    Foot,
    SubTitle,
    SubFoot,
    PlotBackground,
    SeriesMark
};

// What lies under a point of a chart: the kind of element, and the legend item position or the
// value index (else -1), the axis, the series or the title it belongs to.
struct TChartElement
{
    TChartElementKind Kind = TChartElementKind::None;
    int Index = -1;
    TChartAxis *Axis = nullptr;
    TChartSeries *Series = nullptr;
    TChartTitle *Title = nullptr;
};

} // namespace kyr
