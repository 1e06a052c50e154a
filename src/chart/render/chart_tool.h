#pragma once

namespace kyr {

// The moments of a picture at which the chart tells its tools.
enum class TChartToolEvent { BeforeDraw, BeforeDrawSeries, AfterDraw };

// An add-on that draws on a chart or reacts to it (cursors, annotations, ...). The chart owns its
// tools and tells the active ones about every picture it draws.
class TChartTool {
public:
    virtual ~TChartTool() = default;

    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    virtual void ChartEvent(TChartToolEvent event) = 0;

private:
    bool m_active = true;
};

} // namespace kyr
