/*
 * Makes a series from its chart-file class name. It looks through the gallery registry, skips
 * function entries and compares each entry's stream class name. The first match is created and
 * released to the caller, who owns it.
 */
#include "chart/file/series_classes.h"

#include "chart/file/component_writer.h"
#include "chart/series/chart_series.h"
#include "chart/types/series_registry.h"

namespace kyr {

TChartSeries *CreateSeriesOfClass(const QString &className)
{
    for (const TSeriesGalleryEntry &entry : TSeriesRegistry::Instance().Entries()) {
        if (entry.IsFunction())
            continue;
        if (StreamClassName(*entry.SeriesClass) == className)
            return entry.CreateSeries().release();
    }
    return nullptr;
}

} // namespace kyr
