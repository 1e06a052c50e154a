#pragma once

#include <QWidget>

class QPushButton;

namespace kyr {

class TCustomChart;
class TPropertyBinder;

// The "Panel" sub-page: the chart's background (colour, picture), its borders and its gradient.
class TChartPanelPage : public QWidget
{
    Q_OBJECT

public:
    TChartPanelPage(TCustomChart &chart, QWidget *parent = nullptr);

private:
    QWidget *BuildBackgroundTab();
    QWidget *BuildBordersTab();
    // Loads a picture chosen by the user, or removes the one there is.
    void BrowseOrClearImage();
    void UpdateEnabled();

    TCustomChart &m_chart;
    TPropertyBinder *m_binder;
    QPushButton *m_browse = nullptr;
    // The picture's style, "Inside" and "Transparent": only while there is a picture.
    QWidget *m_imageSettings = nullptr;
};

} // namespace kyr
