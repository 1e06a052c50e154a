#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace kyr {

class TChart;

// One chart page of the main window: the chart and its "Edit Chart" button.
struct ChartPage
{
    TChart &Chart;
    QPushButton &Edit;
};

// Lays out a chart page: the chart named chartName in the look all the window's charts share,
// and in front of it the page's "Edit Chart" button, named chartName + "Edit".
ChartPage BuildChartPage(QWidget &page, const QString &chartName, const QRect &chartGeometry);

} // namespace kyr
