#pragma once

#include <QString>

#include <functional>

namespace kyr {

class TChartSeries;

// Makes a new series of a class (its chart-file class name, "TFastLineSeries"); null when the class
// is not known. The line series are known from the start; other series types add themselves.
TChartSeries *CreateSeriesOfClass(const QString &className);

using TSeriesFactory = std::function<TChartSeries *()>;
void RegisterSeriesClass(const QString &className, TSeriesFactory factory);

} // namespace kyr
