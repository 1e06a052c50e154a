#pragma once

#include "chart/series/series_enums.h"

namespace kyr {

class TChartSeries;

// What the series page's "S&ort:" does: the X list stops being ordered; loNone leaves the points
// as they are with no order; loAscending and loDescending sort the points by Y and, unless the X
// values come from a value source, number the X values 0, 1, 2 ... in the new order.
void SortSeries(TChartSeries &series, TChartListOrder order);

} // namespace kyr
