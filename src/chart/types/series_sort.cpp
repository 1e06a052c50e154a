#include "chart/types/series_sort.h"

#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {

void SortSeries(TChartSeries &series, TChartListOrder order)
{
    series.XValues()->SetOrder(loNone);
    series.YValues()->SetOrder(order);
    if (order == loNone)
        return;
    // One refresh of the dependents at the end instead of one per exchanged pair.
    series.BeginBatch();
    series.YValues()->SortItems();
    if (series.XValues()->ValueSource().isEmpty())
        series.XValues()->Renumber();
    series.EndBatch();
}

} // namespace kyr
