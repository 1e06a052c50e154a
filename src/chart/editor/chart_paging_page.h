#pragma once

#include "chart/render/chart_listener.h"

#include <QWidget>

class QLabel;

namespace kyr {

class TCustomChart;
class TPropertyBinder;

// The "Paging" sub-page: points per page, the page shown and "Page %d of %d".
class TChartPagingPage : public QWidget, private TChartListener
{
    Q_OBJECT

public:
    TChartPagingPage(TCustomChart &chart, QWidget *parent = nullptr);
    ~TChartPagingPage() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ChartPageChanged(TCustomChartPanel &chart) override;
    QWidget *BuildNavigator();
    void ShowPageNumber();

    TCustomChart &m_chart;
    TPropertyBinder *m_binder;
    QLabel *m_pageNumber;
};

} // namespace kyr
