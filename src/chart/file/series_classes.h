#pragma once

#include <QString>

namespace kyr {

class TChartSeries;

// Makes a new series of a class (its chart-file class name, "TFastLineSeries") among the series
// types of the editor's gallery; null when the class is not known.
TChartSeries *CreateSeriesOfClass(const QString &className);

} // namespace kyr
