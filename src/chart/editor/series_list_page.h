#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace kyr {

class TChartEditForm;
class TChartSeries;
class TCustomChart;
class TSeriesListModel;
class TSeriesListView;

// The "Series" sub-page of "Chart": the chart's series with their type, active check, colour and
// title, and the commands "&Add...", "&Delete", "&Title...", "C&lone", "&Change..." and the two
// move buttons. The editor's options and each series' style bits decide which commands are enabled.
class TSeriesListPage : public QWidget
{
    Q_OBJECT

public:
    TSeriesListPage(TChartEditForm &form, TCustomChart &chart, QWidget *parent = nullptr);

    QList<TChartSeries *> SelectedSeries() const;
    void SelectSeries(const QList<TChartSeries *> &series);

    void AddSeries();
    void DeleteSelected();
    void RetitleSelected();
    void CloneSelected();
    void ChangeSelected();
    // Exchanges the selected series with the one before (-1) or after (+1) it.
    void MoveSelected(int step);

private:
    QPushButton *NewButton(const QString &caption, const char *name, void (TSeriesListPage::*command)());
    void ActivateCell(const QModelIndex &index);
    void ChooseColor(TChartSeries &series);
    void SwapRows(int a, int b);
    void UpdateButtons();

    TChartEditForm &m_form;
    TCustomChart &m_chart;
    TSeriesListModel *m_model;
    TSeriesListView *m_list;
    QPushButton *m_add;
    QPushButton *m_delete;
    QPushButton *m_title;
    QPushButton *m_clone;
    QPushButton *m_change;
    QToolButton *m_up;
    QToolButton *m_down;
    // The selection to bring back after the list was rebuilt.
    QList<TChartSeries *> m_keptSelection;
};

} // namespace kyr
