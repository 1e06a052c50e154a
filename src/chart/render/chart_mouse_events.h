#pragma once

#include "chart/render/render_enums.h"
#include "chart/render/zoom_enums.h"

#include <QPoint>

#include <functional>

namespace kyr {

class TChartAxis;
class TChartSeries;
class TChartTitle;
class TCustomChart;

// One mouse event over a chart as its listeners and tools receive it.
struct TChartMouseEvent
{
    enum TKind { Down, Move, Up };

    TKind Kind = Move;
    // The button that went down or up (mbLeft for a move).
    TMouseButton Button = mbLeft;
    TShiftState Shift;
    int X = 0;
    int Y = 0;
};

// The chart's mouse, click, zoom and scroll events. A click handler, a listener or a tool that
// sets the chart's MouseHandled stops the chart's own handling of that mouse event.
struct TChartMouseEvents
{
    using TNotify = std::function<void(TCustomChart &sender)>;
    using TMouse = std::function<void(TCustomChart &sender, TMouseButton button, TShiftState shift, int x, int y)>;
    using TMouseMove = std::function<void(TCustomChart &sender, TShiftState shift, int x, int y)>;
    // Setting `handled` keeps the wheel from scrolling the chart.
    using TMouseWheel = std::function<void(TCustomChart &sender, TShiftState shift, QPoint position, bool &handled)>;
    // May change the range a scroll step gives the axis, or forbid the step.
    using TAllowScroll = std::function<void(TChartAxis &sender, double &minimum, double &maximum, bool &allow)>;
    using TClickAxis = std::function<void(TCustomChart &sender, TChartAxis &axis, TMouseButton button,
                                          TShiftState shift, int x, int y)>;
    using TClickSeries = std::function<void(TCustomChart &sender, TChartSeries &series, int valueIndex,
                                            TMouseButton button, TShiftState shift, int x, int y)>;
    using TClickTitle = std::function<void(TCustomChart &sender, TChartTitle &title, TMouseButton button,
                                           TShiftState shift, int x, int y)>;

    TNotify OnZoom;
    TNotify OnUndoZoom;
    TNotify OnScroll;
    TAllowScroll OnAllowScroll;
    TClickAxis OnClickAxis;
    TMouse OnClickBackground;
    TMouse OnClickLegend;
    TClickSeries OnClickSeries;
    TClickTitle OnClickTitle;
    TMouse OnMouseDown;
    TMouseMove OnMouseMove;
    TMouse OnMouseUp;
    TMouseWheel OnMouseWheelDown;
    TMouseWheel OnMouseWheelUp;
};

} // namespace kyr
