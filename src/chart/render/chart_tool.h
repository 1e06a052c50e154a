#pragma once

namespace kyr {

class TCustomChart;
struct TChartMouseEvent;

// The moments of a picture at which the chart tells its tools.
enum class TChartToolEvent { BeforeDraw, BeforeDrawSeries, AfterDraw };

// An add-on that draws on a chart or reacts to it (cursors, annotations, ...). The chart owns its
// tools and tells the active ones about every picture it draws and every mouse event.
class TChartTool
{
public:
    virtual ~TChartTool() = default;

    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    virtual void ChartEvent(TChartToolEvent event) = 0;
    // A mouse event over the chart, after its listeners had it. A tool that sets the chart's
    // MouseHandled when a button goes down keeps it from the tools after it and from the chart.
    virtual void ChartMouseEvent(TCustomChart & /*chart*/, const TChartMouseEvent & /*event*/) {}

private:
    bool m_active = true;
};

} // namespace kyr
