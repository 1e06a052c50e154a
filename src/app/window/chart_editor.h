#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kyr {

// The main window's component that opens the chart editor dialog on one chart. The dialog
// comes with the chart library; until then Execute returns at once.
class TChartEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWidget *Chart READ Chart WRITE SetChart)

public:
    using QObject::QObject;

    QWidget *Chart() const { return m_chart; }
    void SetChart(QWidget *chart) { m_chart = chart; }

    // Runs the editor dialog modally on Chart.
    void Execute() {}

private:
    QPointer<QWidget> m_chart;
};

} // namespace kyr
