#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace kyr {

class TCustomChart;
class TPropertyBinder;

// The "General" sub-page: clipping, margins, mouse zoom and scroll.
class TChartGeneralPage : public QWidget
{
    Q_OBJECT

public:
    TChartGeneralPage(TCustomChart &chart, QWidget *parent = nullptr);

private:
    QWidget *BuildZoomTab();
    QWidget *BuildScrollTab();
    void UpdateEnabled();

    TCustomChart &m_chart;
    TPropertyBinder *m_binder;
    QPushButton *m_preview;
    QWidget *m_zoomSettings;
    QComboBox *m_scrollButton;
};

} // namespace kyr
