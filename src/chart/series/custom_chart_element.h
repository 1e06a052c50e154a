#pragma once

#include "chart/canvas/repaint_target.h"

#include <QObject>

#include <memory>

namespace kyr {

class TChartBrush;
class TChartPen;
class TSeriesChart;

// Something drawn in a chart: it can be switched off, has a fill and a line style, and
// asks its chart to repaint when one of them changes.
class TCustomChartElement : public QObject, public TChartRepaintTarget
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)

public:
    explicit TCustomChartElement(QObject *parent = nullptr);
    ~TCustomChartElement() override;

    bool Active() const { return m_active; }
    virtual void SetActive(bool active);

    TChartBrush *Brush() const { return m_brush.get(); }
    void SetBrush(const TChartBrush *brush);
    TChartPen *Pen() const { return m_pen.get(); }
    virtual void SetPen(const TChartPen *pen);

    TSeriesChart *ParentChart() const { return m_parentChart; }
    virtual void SetParentChart(TSeriesChart *chart);

    // Nothing while the element is in no chart.
    void RequestRepaint() override;

    // The page of the chart editor that edits this kind of element.
    virtual QString EditorFormName() const { return {}; }

protected:
    void StoreParentChart(TSeriesChart *chart) { m_parentChart = chart; }

private:
    bool m_active = true;
    std::unique_ptr<TChartBrush> m_brush;
    std::unique_ptr<TChartPen> m_pen;
    TSeriesChart *m_parentChart = nullptr;
};

} // namespace kyr
