#pragma once

#include "chart/series/chart_series.h"

#include <QPointer>
#include <QWidget>

class QComboBox;

namespace kyr {

class TCustomChart;
class TPropertyBinder;

// The "General" tab of the "Series" page: legend entry, cursor, depth, value and percent formats,
// the axes the series is drawn against (standard or custom) with their DateTime boxes, and
// "S&ort:".
class TSeriesGeneralTab : public QWidget
{
    Q_OBJECT

public:
    TSeriesGeneralTab(TCustomChart &chart, QWidget *parent = nullptr);

    // Null disables the controls.
    void SetSeries(TChartSeries *series);

private:
    QComboBox *NewAxisChoice(const QStringList &standard, bool horizontal);
    void ChooseCursor(int index);
    void ChooseAxis(bool horizontal, int index);
    void ChooseSort(int index);
    void ShowUnboundControls();

    TCustomChart &m_chart;
    QPointer<TChartSeries> m_series;
    TPropertyBinder *m_binder;
    QComboBox *m_cursor;
    QComboBox *m_horizAxis;
    QComboBox *m_vertAxis;
    QComboBox *m_sort;
};

} // namespace kyr
