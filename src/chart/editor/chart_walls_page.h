#pragma once

#include <QWidget>

class QComboBox;

namespace kyr {

class TButtonBrush;
class TButtonColor;
class TButtonGradient;
class TButtonPen;
class TChartWall;
class TCustomChart;
class TPropertyBinder;

// The "Walls" sub-page: whether the 3D walls are drawn, and the look of one wall at a time.
class TChartWallsPage : public QWidget
{
    Q_OBJECT

public:
    TChartWallsPage(TCustomChart &chart, QWidget *parent = nullptr);

    TChartWall &SelectedWall() const;

private:
    void SelectWall();
    // A gradient left visible makes the wall drawn: it is no longer transparent.
    void GradientEdited();
    void UpdateEnabled();

    TCustomChart &m_chart;
    TPropertyBinder *m_chartBinder;
    TPropertyBinder *m_wallBinder;
    QComboBox *m_selector;
    TButtonColor *m_color;
    TButtonPen *m_border;
    TButtonBrush *m_pattern;
    TButtonGradient *m_gradient;
    QWidget *m_dark3D;
};

} // namespace kyr
