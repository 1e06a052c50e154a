#pragma once

#include "chart/series/chart_series.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;

namespace kyr {

class TButtonColor;
class TCustomChart;
class TCustomShapeEditor;
class TPropertyBinder;

// The "Marks" tab of the "Series" page: the marks of one series (visible, clipped, angle, every
// how many points, multi-line, style, arrow length and colour, and their frame, text, gradient
// and shadow), and "All Series Visi&ble", which shows or hides the marks of every series.
class TSeriesMarksTab : public QWidget
{
    Q_OBJECT

public:
    TSeriesMarksTab(TCustomChart &chart, QWidget *parent = nullptr);

    // Null disables the controls.
    void SetSeries(TChartSeries *series);

private:
    void ShowAllVisible();
    void SetAllVisible(bool visible);

    TCustomChart &m_chart;
    QPointer<TChartSeries> m_series;
    TPropertyBinder *m_binder;
    QCheckBox *m_allVisible;
    TButtonColor *m_arrowColor;
    TCustomShapeEditor *m_shape;
};

} // namespace kyr
