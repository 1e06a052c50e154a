#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace kyr {

// Lays out a chart page: the chart's place, named chartName, and in front of it the page's
// "Edit Chart" button, named chartName + "Edit", which is returned. The chart itself comes with
// the chart library; until then its place stays empty.
QPushButton *BuildChartPage(QWidget &page, const QString &chartName, const QRect &chartGeometry);

} // namespace kyr
