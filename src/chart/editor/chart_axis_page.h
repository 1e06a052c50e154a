#pragma once

#include <QWidget>

#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace kyr {

class TAxisFormatBox;
class TAxisScalesTab;
class TButtonFont;
class TButtonPen;
class TChartAxis;
class TCustomChart;
class TPropertyBinder;

// The "Axis" sub-page: the list of the chart's axes, with "+" and "-" for custom axes, and the
// tabs "Scales", "Title", "Labels", "Ticks", "Minor" and "Position" for the selected axis.
class TChartAxisPage : public QWidget
{
    Q_OBJECT

public:
    TChartAxisPage(TCustomChart &chart, QWidget *parent = nullptr);

    // The axis of the list entry selected.
    TChartAxis &SelectedAxis() const;
    // Selects an entry of the list: the five standard axes, then the custom axes.
    void SelectEntry(int row);

private:
    QWidget *BuildTitleTab();
    QWidget *BuildLabelsTab();
    QWidget *BuildPositionTab();
    void FillList();
    void AddCustomAxis();
    void RemoveCustomAxis();
    void ShowSelectedAxis();
    void UpdateEnabled();

    TCustomChart &m_chart;
    TPropertyBinder *m_chartBinder;
    TPropertyBinder *m_axisBinder;
    QListWidget *m_list;
    QPushButton *m_remove;
    TAxisScalesTab *m_scales;
    TAxisFormatBox *m_format;
    QCheckBox *m_defaultAlignment = nullptr;
    QWidget *m_positions = nullptr;
    QWidget *m_customOnly = nullptr;
    TButtonFont *m_titleFont = nullptr;
    TButtonFont *m_labelsFont = nullptr;
    // Axis, ticks, inner ticks, grid, minor ticks and minor grid, in the order of PenOf.
    std::vector<TButtonPen *> m_pens;
};

} // namespace kyr
