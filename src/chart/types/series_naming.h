#pragma once

#include <QString>

namespace kyr {

class TCustomAxisPanel;

// The name of a new series of the chart: "Series" and the smallest number from 1 up that no
// part of the chart's window uses (its widgets and objects, and the series of every chart in it).
QString NewSeriesName(const TCustomAxisPanel &chart);

} // namespace kyr
