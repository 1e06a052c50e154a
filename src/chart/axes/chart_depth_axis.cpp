#include "chart/axes/chart_depth_axis.h"

#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

namespace kyr {
namespace {

// A series spreads over the depth when it has z values of its own.
bool HasZValues(const TChartSeries &series)
{
    const TChartValueList *z = series.ValueListByName(QStringLiteral("Z"));
    return z != series.YValues();
}

} // namespace

TChartDepthAxis::TChartDepthAxis(TChartAxes &axes)
    : TChartAxis(axes, {.Horizontal = false, .OtherSide = true, .Visible = false})
{
    SetIsDepthAxis(true);
}

TAxisLabelStyle TChartDepthAxis::AutoLabelStyle() const
{
    // A series' lowest and highest depth are both its depth order, so only z values spread it
    // over the depth.
    for (const TChartSeries *series : ParentChart().SeriesList())
        if (series->Active() && HasZValues(*series))
            return talValue;
    return talText;
}

} // namespace kyr
