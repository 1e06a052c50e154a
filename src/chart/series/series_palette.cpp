/*
 * Picks series colours from the fixed palette. A colour is free when no series of the chart uses
 * it and, if asked, when it also differs from the panel and back wall colours.
 */
#include "chart/series/series_palette.h"

#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/series_chart.h"

#include <algorithm>

namespace kyr {

TColor DefaultSeriesColor(int index)
{
    const int count = static_cast<int>(DefaultSeriesColors.size());
    // The double modulo keeps negative indexes in range: -1 gives ((-1 % 20) + 20) % 20 = 19, the
    // last entry.
    return DefaultSeriesColors[static_cast<std::size_t>(((index % count) + count) % count)];
}

bool IsSeriesColorFree(const TSeriesChart &chart, TColor color, bool checkBackground)
{
    const TChartSeriesList &list = chart.SeriesList();
    const bool taken = std::any_of(list.begin(), list.end(),
                                   [color](const TChartSeries *series) { return series->SeriesColor() == color; });
    if (taken)
        return false;
    return !checkBackground || (color != chart.PanelColor() && color != chart.BackWallColor());
}

TColor NextFreeSeriesColor(const TSeriesChart &chart, bool checkBackground)
{
    for (TColor color : DefaultSeriesColors) {
        if (IsSeriesColorFree(chart, color, checkBackground))
            return color;
    }
    return DefaultSeriesColors.front();
}

} // namespace kyr
