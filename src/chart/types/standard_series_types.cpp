/*
 * Fills a series registry with the built-in series classes, each under the name the gallery shows
 * for it, and then with the built-in functions. Each function is registered together with the
 * series class that carries it. All seven functions here use a line series, so choosing, for
 * example, Average gives a line series computing an average. These names are the display strings
 * the registry stores, so they are kept exactly as written.
 */
#include "chart/types/series_registry.h"

#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"
#include "chart/types/area_series.h"
#include "chart/types/arrow_series.h"
#include "chart/types/bar_series.h"
#include "chart/types/bubble_series.h"
#include "chart/types/gantt_series.h"
#include "chart/types/pie_series.h"
#include "chart/types/point_series.h"
#include "chart/types/series_functions.h"
#include "chart/types/shape_series.h"

namespace kyr {

void RegisterStandardSeriesTypes(TSeriesRegistry &registry)
{
    registry.RegisterSeries<TLineSeries>(QStringLiteral("Line"));
    registry.RegisterSeries<TBarSeries>(QStringLiteral("Bar"));
    registry.RegisterSeries<THorizBarSeries>(QStringLiteral("Horiz. Bar"));
    registry.RegisterSeries<TAreaSeries>(QStringLiteral("Area"));
    registry.RegisterSeries<TPointSeries>(QStringLiteral("Point"));
    registry.RegisterSeries<TPieSeries>(QStringLiteral("Pie"));
    registry.RegisterSeries<TFastLineSeries>(QStringLiteral("Fast Line"));
    registry.RegisterSeries<THorizLineSeries>(QStringLiteral("Horiz Line"));
    registry.RegisterSeries<TChartShape>(QStringLiteral("Shape"));
    registry.RegisterSeries<TGanttSeries>(QStringLiteral("Gantt"));
    registry.RegisterSeries<TArrowSeries>(QStringLiteral("Arrow"));
    registry.RegisterSeries<TBubbleSeries>(QStringLiteral("Bubble"));

    // Each call pairs the series class that shows the result with the function class that computes
    // it.
    registry.RegisterFunction<TLineSeries, TAddFunction>(QStringLiteral("Add"));
    registry.RegisterFunction<TLineSeries, TSubtractFunction>(QStringLiteral("Subtract"));
    registry.RegisterFunction<TLineSeries, TMultiplyFunction>(QStringLiteral("Multiply"));
    registry.RegisterFunction<TLineSeries, TDivideFunction>(QStringLiteral("Divide"));
    registry.RegisterFunction<TLineSeries, THighFunction>(QStringLiteral("High"));
    registry.RegisterFunction<TLineSeries, TLowFunction>(QStringLiteral("Low"));
    registry.RegisterFunction<TLineSeries, TAverageFunction>(QStringLiteral("Average"));
}

} // namespace kyr
