/*
 * Picks a free default name for a new series. It gathers every name in use around the chart (the
 * window's own, that of each object under it, and the series names of this chart and of every axis
 * panel among those objects), then counts up from Series1 until a name is missing from the set.
 */
#include "chart/types/series_naming.h"

#include "chart/render/custom_axis_panel.h"
#include "chart/series/chart_series.h"

#include <QSet>

namespace kyr {
namespace {

void CollectSeriesNames(const TCustomAxisPanel &chart, QSet<QString> &names)
{
    for (const TChartSeries *series : chart.SeriesList())
        names.insert(series->objectName());
}

} // namespace

QString NewSeriesName(const TCustomAxisPanel &chart)
{
    // The window stands for the form that owns the chart's components.
    const QWidget &owner = *chart.window();
    QSet<QString> names{owner.objectName()};
    CollectSeriesNames(chart, names);
    // findChildren searches recursively by default, so objects nested at any depth are counted.
    for (const QObject *child : owner.findChildren<QObject *>()) {
        names.insert(child->objectName());
        if (const auto *other = qobject_cast<const TCustomAxisPanel *>(child))
            CollectSeriesNames(*other, names);
    }
    // The set is finite, so the loop ends; with Series1 and Series3 taken it returns Series2.
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("Series%1").arg(number);
        if (!names.contains(name))
            return name;
    }
}

} // namespace kyr
