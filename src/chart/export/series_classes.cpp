/*
 * Keeps a table from class name to factory, seeded with the two line series, from which series are
 * made by name.
 */
#include "chart/export/series_classes.h"

#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"

#include <QHash>

namespace kyr {
namespace {

QHash<QString, TSeriesFactory> &Factories()
{
    static QHash<QString, TSeriesFactory> factories{
        {QStringLiteral("TFastLineSeries"), [] { return new TFastLineSeries; }},
        {QStringLiteral("TLineSeries"), [] { return new TLineSeries; }},
    };
    return factories;
}

} // namespace

TChartSeries *CreateSeriesOfClass(const QString &className)
{
    const TSeriesFactory factory = Factories().value(className);
    // An unknown name gives an empty function, hence null; the caller owns the new series.
    return factory ? factory() : nullptr;
}

void RegisterSeriesClass(const QString &className, TSeriesFactory factory)
{
    // A second registration under the same name replaces the first.
    Factories().insert(className, std::move(factory));
}

} // namespace kyr
