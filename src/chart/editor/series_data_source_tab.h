#pragma once

#include "chart/editor/chart_editor_enums.h"
#include "chart/series/chart_series.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace kyr {

class TCustomChart;

// The "Data Source" tab of the "Series" page: "Manual" drops any data source, "Random" drops it
// and fills the series with sample points, "Function" lets a function calculate the series from
// the other series ticked in the list. "Function" is offered only with ceDataSource.
class TSeriesDataSourceTab : public QWidget
{
    Q_OBJECT

public:
    enum Source { Manual, Random, Function };

    TSeriesDataSourceTab(TCustomChart &chart, TChartEditorOptions options, QWidget *parent = nullptr);

    // Null disables the controls.
    void SetSeries(TChartSeries *series);
    // Whether the tab is shown for the series (its style bits may forbid data sources).
    bool IsOffered() const;
    void Choose(Source source);
    // Calculates the series with the chosen function from the ticked series.
    void ApplyFunction();

private:
    void ShowSeries();

    TCustomChart &m_chart;
    QPointer<TChartSeries> m_series;
    QButtonGroup *m_sources;
    QRadioButton *m_function;
    QWidget *m_functionSettings;
    QComboBox *m_functions;
    QListWidget *m_sourceSeries;
};

} // namespace kyr
