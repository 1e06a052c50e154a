#pragma once

#include <QWidget>

namespace kyr {

class TCustomChart;
class TPropertyBinder;

// The "Legend" sub-page: the tabs "Style", "Position" and "Symbols", and the legend's box.
class TChartLegendPage : public QWidget
{
    Q_OBJECT

public:
    TChartLegendPage(TCustomChart &chart, QWidget *parent = nullptr);

private:
    QWidget *BuildStyleTab();
    QWidget *BuildPositionTab();
    QWidget *BuildSymbolsTab();
    void UpdateEnabled();

    TCustomChart &m_chart;
    TPropertyBinder *m_binder;
    // Enabled while the legend is placed automatically, and while it is custom-positioned.
    QWidget *m_automaticPlacement = nullptr;
    QWidget *m_customPlacement = nullptr;
};

} // namespace kyr
