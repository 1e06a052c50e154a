#pragma once

#include <QWidget>

class QComboBox;

namespace kyr {

class TChartTitle;
class TCustomChart;
class TCustomShapeEditor;
class TPropertyBinder;

// The "Titles" sub-page: text, placement and box of the chart's four titles, one at a time.
class TChartTitlesPage : public QWidget
{
    Q_OBJECT

public:
    TChartTitlesPage(TCustomChart &chart, QWidget *parent = nullptr);

    TChartTitle &SelectedTitle() const;

private:
    void SelectTitle(int index);
    void UpdateEnabled();

    TCustomChart &m_chart;
    TPropertyBinder *m_binder;
    QComboBox *m_selector;
    TCustomShapeEditor *m_shape;
    QWidget *m_position;
};

} // namespace kyr
