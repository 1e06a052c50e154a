#pragma once

#include "chart/render/chart_listener.h"
#include "chart/series/chart_series.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QScrollArea;
class QTabWidget;

namespace kyr {

class TButtonColor;
class TChartEditForm;
class TCustomChart;
class TSeriesDataSourceTab;
class TSeriesGeneralTab;
class TSeriesMarksTab;

// The tabs of the "Series" page.
enum class TSeriesFormTab { Format, General, Marks, DataSource };

// The "Series" page of the chart editor: a selector of the chart's series (type icon, "type: title"
// and a colour swatch that chooses SeriesColor), the "Persistent" box, and the tabs "Format" (the
// editor form the series names), "General", "Marks" and "Data Source". The series' style bits and
// the editor's options hide the persistence box and the data-source tab.
class TFormChartSeries : public QWidget, private TChartListener
{
    Q_OBJECT

public:
    TFormChartSeries(TChartEditForm &form, TCustomChart &chart, QWidget *parent = nullptr);
    ~TFormChartSeries() override;

    TChartSeries *Series() const { return m_series; }
    void SelectSeries(TChartSeries *series);
    // False when the tab is hidden for the series.
    bool ShowTab(TSeriesFormTab tab);
    TSeriesFormTab CurrentTab() const;

private:
    void ChartSeriesEvent(TCustomChartPanel &chart, TChartSeries &series, TChartSeriesEventKind kind) override;
    void FollowChart();
    void FillSelector();
    void ShowSeries();
    void ShowFormat();
    void SetPersistent(bool persistent);

    QPointer<TCustomChart> m_chart;
    QPointer<TChartSeries> m_series;
    // Where the series stood, to pick its successor when it is replaced or deleted.
    int m_seriesIndex = -1;
    bool m_followPending = false;
    QComboBox *m_selector;
    TButtonColor *m_color;
    QCheckBox *m_persistent;
    QTabWidget *m_tabs;
    QScrollArea *m_format;
    TSeriesGeneralTab *m_general;
    TSeriesMarksTab *m_marks;
    TSeriesDataSourceTab *m_dataSource;
};

// Shows the "Series" page of the dialog on `series`, at `tab`.
void OpenSeriesPage(TChartEditForm &form, TChartSeries &series, TSeriesFormTab tab);

} // namespace kyr
