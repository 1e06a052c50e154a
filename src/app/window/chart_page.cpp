/*
 * Creates the chart and its button as children of page, which owns them; the button sits at a
 * fixed spot near the page's top-left, over the chart.
 */
#include "app/window/chart_page.h"

#include "app/window/monitor_charts.h"
#include "chart/render/chart.h"

#include <QPushButton>
#include <QWidget>

namespace kyr {

ChartPage BuildChartPage(QWidget &page, const QString &chartName, const QRect &chartGeometry)
{
    auto *chart = new TChart(&page);
    chart->setObjectName(chartName);
    chart->setGeometry(chartGeometry);
    ApplyMonitorChartLook(*chart);

    auto *edit = new QPushButton(QStringLiteral("Edit Chart"), &page);
    edit->setObjectName(chartName + QStringLiteral("Edit"));
    edit->setGeometry(12, 16, 75, 25);
    return {*chart, *edit};
}

} // namespace kyr
