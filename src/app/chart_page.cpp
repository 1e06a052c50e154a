/*
 * Places two children on page: an empty widget named chartName at chartGeometry, then the "Edit
 * Chart" button at a fixed spot, which is returned.
 */
#include "app/chart_page.h"

#include <QPushButton>
#include <QWidget>

namespace kyr {

QPushButton *BuildChartPage(QWidget &page, const QString &chartName, const QRect &chartGeometry)
{
    auto *chart = new QWidget(&page);
    chart->setObjectName(chartName);
    chart->setGeometry(chartGeometry);

    auto *edit = new QPushButton(QStringLiteral("Edit Chart"), &page);
    edit->setObjectName(chartName + QStringLiteral("Edit"));
    edit->setGeometry(12, 16, 75, 25);
    return edit;
}

} // namespace kyr
