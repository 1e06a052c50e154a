#include "chart/types/series_registry.h"

#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"

namespace kyr {

void RegisterStandardSeriesTypes(TSeriesRegistry &registry)
{
    registry.RegisterSeries<TLineSeries>(QStringLiteral("Line"));
    registry.RegisterSeries<TFastLineSeries>(QStringLiteral("Fast Line"));
}

} // namespace kyr
