#include "chart/editor/series_type_look.h"

#include "chart/editor/gallery_miniature.h"
#include "chart/series/chart_series.h"
#include "chart/types/series_registry.h"

#include <QHash>
#include <QPixmap>

namespace kyr {

namespace {

constexpr int IconSize = 20;

} // namespace

QString SeriesTypeName(const TChartSeries &series)
{
    return TSeriesRegistry::Instance().GalleryName(series);
}

QIcon SeriesTypeIcon(const TChartSeries &series)
{
    // One picture per type, drawn the first time a series of the type is listed.
    static QHash<const QMetaObject *, QIcon> icons;
    const QMetaObject *type = series.metaObject();
    const auto found = icons.constFind(type);
    if (found != icons.constEnd())
        return *found;
    const TSeriesGalleryEntry *entry = TSeriesRegistry::Instance().FindSeriesClass(*type);
    const QIcon icon = entry ? QIcon(QPixmap::fromImage(GalleryPicture(*entry, IconSize))) : QIcon();
    icons.insert(type, icon);
    return icon;
}

} // namespace kyr
