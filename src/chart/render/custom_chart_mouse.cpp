// How a chart answers the mouse: click events, the start and end of zoom and scroll drags, the
// wheel and the cursor.
#include "chart/render/custom_chart.h"

#include "chart/render/chart_listener.h"
#include "chart/render/chart_mouse_settings.h"
#include "chart/render/cursor_ids.h"
#include "chart/render/mouse_input.h"

#include "chart/series/chart_series.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace kyr {
namespace {

// Qt's wheel angle of one notch, in eighths of a degree.
constexpr int WheelNotchAngle = 120;
// The part of an axis range one wheel notch scrolls.
constexpr double WheelScrollShare = 0.03;

} // namespace

// ---------------------------------------------------------------- Qt events

void TCustomChart::mousePressEvent(QMouseEvent *event)
{
    // Buttons that ChartButtonOf does not map are dropped. The modifiers and the buttons still
    // held combine into one shift state.
    if (const std::optional<TMouseButton> button = ChartButtonOf(event->button())) {
        const QPoint at = event->position().toPoint();
        MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
}

void TCustomChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const std::optional<TMouseButton> button = ChartButtonOf(event->button())) {
        const QPoint at = event->position().toPoint();
        // A double click takes the same press path with ssDouble added, which ClickElement reads
        // to choose a series' OnDblClick over its OnClick.
        MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()) | ssDouble, at.x(), at.y());
    }
}

void TCustomChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Moves are forwarded with or without a button held, so hover cursors and drags share one
    // path.
    MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
}

void TCustomChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (const std::optional<TMouseButton> button = ChartButtonOf(event->button())) {
        const QPoint at = event->position().toPoint();
        MouseUp(*button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
}

void TCustomChart::wheelEvent(QWheelEvent *event)
{
    // Fine-grained wheels and touchpads turn in parts of a notch; whole notches scroll.
    m_wheelAngle += event->angleDelta().y();
    // Integer division truncates toward zero, so a remainder of either sign is kept. For example,
    // 90 and then 90 make 180, which is one notch and leaves 60; -150 makes -1 notch and leaves
    // -30.
    const int notches = m_wheelAngle / WheelNotchAngle;
    m_wheelAngle -= notches * WheelNotchAngle;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    // Each whole notch makes one MouseWheel call, and a negative angle counts as down.
    for (int i = 0; i < std::abs(notches); ++i)
        MouseWheel(notches < 0, shift, event->position().toPoint());
    // Without wheel scrolling, or turned sideways, the wheel is left to the window around the chart.
    event->setAccepted(WheelScrolling() && event->angleDelta().y() != 0);
}

void TCustomChart::leaveEvent(QEvent *event)
{
    // Leaving the widget drops any hover cursor and ends a scroll drag; an active zoom is not
    // touched here.
    RestoreCursor();
    Panning().SetActive(false);
    TCustomAxisPanel::leaveEvent(event);
}

// ---------------------------------------------------------------- listeners and tools

void TCustomChart::TellListeners(const TChartMouseEvent &event, bool untilHandled)
{
    NotifyListeners([&](TChartListener &listener) {
        // The check runs inside the callback, so with untilHandled set, every listener after the
        // one that sets m_mouseHandled is skipped.
        if (!(untilHandled && m_mouseHandled))
            listener.ChartMouseEvent(*this, event);
    });
}

bool TCustomChart::TellTools(const TChartMouseEvent &event, bool untilHandled)
{
    // By index: a tool may add others meanwhile.
    for (std::size_t i = 0; i < Tools().size(); ++i) {
        TChartTool &tool = *Tools()[i];
        if (!tool.Active())
            continue;
        tool.ChartMouseEvent(*this, event);
        // With untilHandled, the first tool that sets m_mouseHandled stops the rest; otherwise
        // every active tool runs and the flag is returned.
        if (untilHandled && m_mouseHandled)
            return true;
    }
    return m_mouseHandled;
}

// ---------------------------------------------------------------- button down

void TCustomChart::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TChartMouseEvent event{TChartMouseEvent::Down, button, shift, x, y};
    // Cleared first, so handlers, listeners and tools can mark only this press as handled.
    m_mouseHandled = false;
    if (OnMouseDown)
        OnMouseDown(*this, button, shift, x, y);
    TellListeners(event, true);
    // A zoom or scroll drag already in progress absorbs further presses: nothing is clicked and no
    // drag starts.
    if (m_mouseHandled || Zoom()->Active() || Panning().Active())
        return;
    if (TellTools(event, true))
        return;

    // The element under the press decides which click event fires, and ClickElement starts a drag
    // when nothing handles the click.
    const TChartElement element = ElementAt(x, y, true);
    // The background's own click event has fired already when the background was pressed.
    if (!ClickElement(element, button, shift, x, y) && element.Kind != TChartElementKind::PlotBackground
        && OnClickBackground)
        FireClick(OnClickBackground, *this, button, shift, x, y);
    // Reset so the flag does not carry past this press.
    m_mouseHandled = false;
}

bool TCustomChart::ClickElement(const TChartElement &element, TMouseButton button, TShiftState shift, int x, int y)
{
    using enum TChartElementKind;
    bool handled = false;
    switch (element.Kind) {
    case LegendItem:
        // The check-box toggle counts as handling the click unless OnClickLegend is set, in which
        // case that handler's answer replaces it.
        handled = m_legend->ToggleCheckBoxAt(x, y);
        if (OnClickLegend)
            handled = FireClick(OnClickLegend, *this, button, shift, x, y);
        // A legend item never starts a drag.
        return handled;
    case Axis:
        if (OnClickAxis)
            handled = FireClick(OnClickAxis, *this, *element.Axis, button, shift, x, y);
        break;
    case SeriesValue: {
        TChartSeries &series = *element.Series;
        // The series' own events do not handle the click unless they say so.
        m_mouseHandled = false;
        const TChartSeries::TSeriesClick &seriesClick = shift.testFlag(ssDouble) ? series.OnDblClick : series.OnClick;
        if (seriesClick)
            seriesClick(series, element.Index, QtButtonOf(button), QtModifiersOf(shift), x, y);
        // A series' own event handles the click only by setting m_mouseHandled, and OnClickSeries,
        // when set, replaces that answer.
        handled = m_mouseHandled;
        if (OnClickSeries)
            handled = FireClick(OnClickSeries, *this, series, element.Index, button, shift, x, y);
        break;
    }
    case Title:
    case SubTitle:
    case Foot:
    case SubFoot:
        if (OnClickTitle)
            handled = FireClick(OnClickTitle, *this, *element.Title, button, shift, x, y);
        break;
    case PlotBackground:
        if (OnClickBackground)
            handled = FireClick(OnClickBackground, *this, button, shift, x, y);
        break;
    case SeriesMark:
    case None:
        // Marks and empty space neither fire an element event nor start a drag; MouseDown then
        // fires OnClickBackground for them.
        return false;
    }
    if (!handled)
        StartDrag(button, shift, x, y);
    return handled;
}

void TCustomChart::StartDrag(TMouseButton button, TShiftState shift, int x, int y)
{
    // A chart of pies and the like has nothing to zoom or scroll.
    const TChartSeriesList &seriesList = SeriesList();
    // Example: with only a pie active no drag starts. With no active series, or with any active
    // series that needs axes, the drag may start.
    if (seriesList.ActiveCount() > 0
        && std::none_of(seriesList.begin(), seriesList.end(),
                        [](const TChartSeries *series) { return series->Active() && series->NeedsAxes(); }))
        return;

    bool started = false;
    TChartZoom &zoom = *Zoom();
    if (zoom.Allow() && button == zoom.MouseButton() && KeysHeld(shift, zoom.KeyShift())) {
        // A zoom in one direction spans the whole plot in the other.
        const TRect plot = PlotArea();
        const TChartZoomDirection direction = zoom.Direction();
        // For czdHorizontal the start's y and the end's y are pinned to the plot's top and bottom;
        // for czdVertical the x edges are pinned to its left and right.
        zoom.Activate(direction == czdVertical ? plot.Left : x, direction == czdHorizontal ? plot.Top : y);
        zoom.SetEnd(direction == czdVertical ? plot.Right : zoom.EndX(),
                    direction == czdHorizontal ? plot.Bottom : zoom.EndY());
        DrawZoomRectangle();
        started = true;
    }
    // One press can start both a zoom and panning when they share a button and keys.
    if (AllowPanning() != pmNone && button == ScrollMouseButton() && KeysHeld(shift, PanningKeys())) {
        Panning().Activate(x, y);
        started = true;
    }
    if (started)
        ShowCursor(QCursor(Qt::ArrowCursor));
}

// ---------------------------------------------------------------- moves and button up

void TCustomChart::MouseMove(TShiftState shift, int x, int y)
{
    // Moves carry no button of their own, so mbLeft fills the event's button field.
    const TChartMouseEvent event{TChartMouseEvent::Move, mbLeft, shift, x, y};
    m_mouseHandled = false;
    if (OnMouseMove)
        OnMouseMove(*this, shift, x, y);
    TellListeners(event, false);
    // Unlike a press, every listener and every active tool sees each move.
    TellTools(event, false);
    if (m_mouseHandled)
        return;
    // Only one of zoom, panning or hover cursor runs per move, in that order.
    if (Zoom()->Active())
        DragZoomCorner(x, y);
    else if (Panning().Active())
        PanTo(x, y);
    else
        ShowHoverCursor(x, y);
}

void TCustomChart::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const TChartMouseEvent event{TChartMouseEvent::Up, button, shift, x, y};
    m_mouseHandled = false;
    if (OnMouseUp)
        OnMouseUp(*this, button, shift, x, y);
    TellListeners(event, false);
    // Only the zoom's own button finishes a zoom drag, while any release ends panning.
    if (Zoom()->Active() && button == Zoom()->MouseButton())
        FinishZoomDrag(x, y);
    Panning().SetActive(false);
    // Tools hear the release after the drag has ended.
    TellTools(event, false);
}

// ---------------------------------------------------------------- wheel

void TCustomChart::MouseWheel(bool down, TShiftState shift, QPoint position)
{
    bool handled = false;
    // A handler that sets handled stops the built-in scrolling.
    if (const TMouseWheel &wheelEvent = down ? OnMouseWheelDown : OnMouseWheelUp)
        wheelEvent(*this, shift, position, handled);
    if (handled || !WheelScrolling())
        return;
    for (int i = 0; i < Axes().Count(); ++i) {
        TChartAxis &axis = Axes().At(i);
        if (axis.Horizontal())
            continue;
        // Each vertical axis moves by 3 percent of its range per notch: an axis from 0 to 200
        // shifts by 6, positive for down. Horizontal axes are left as they are.
        const double offset = (axis.Maximum() - axis.Minimum()) * WheelScrollShare;
        axis.ScrollBy(down ? offset : -offset, false);
    }
}

// ---------------------------------------------------------------- cursor

void TCustomChart::ShowHoverCursor(int x, int y)
{
    const TChartSeriesList &seriesList = SeriesList();
    // The search runs from the last series down, so the series listed last wins where several
    // overlap; series with the default cursor are skipped.
    for (int i = seriesList.Count() - 1; i >= 0; --i) {
        const TChartSeries &series = *seriesList.At(i);
        if (series.Active() && series.Cursor() != crDefault && series.HitTest(x, y) != -1) {
            ShowCursor(CursorOf(series.Cursor()));
            return;
        }
    }
    RestoreCursor();
}

void TCustomChart::ShowCursor(const QCursor &cursor)
{
    // Only the first change saves the widget's cursor, so later hover and drag cursors all restore
    // to that one.
    if (!m_savedCursor)
        m_savedCursor = this->cursor();
    setCursor(cursor);
}

void TCustomChart::RestoreCursor()
{
    // Without a saved cursor the cursor was never changed, so there is nothing to restore.
    if (!m_savedCursor)
        return;
    setCursor(*m_savedCursor);
    m_savedCursor.reset();
}

} // namespace kyr
