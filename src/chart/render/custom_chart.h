#pragma once

#include "chart/render/chart_element.h"
#include "chart/render/chart_legend.h"
#include "chart/render/chart_mouse_events.h"
#include "chart/render/chart_title.h"
#include "chart/render/chart_wall.h"
#include "chart/render/custom_axis_panel.h"
#include "chart/render/saved_axis_state.h"

#include <QCursor>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kyr {

// A chart: an axis panel with titles, legend and walls, and the 3D room of its plot; the mouse
// clicks its elements, zooms and scrolls it.
class TCustomChart : public TCustomAxisPanel, public TChartMouseEvents
{
    Q_OBJECT

public:
    using TGetLegendTextEvent
        = std::function<void(TCustomChart &sender, TLegendStyle style, int index, QString &legendText)>;
    // Text x, item y and symbol x of one legend item.
    using TGetLegendPosEvent = std::function<void(TCustomChart &sender, int index, int &x, int &y, int &xColor)>;
    using TGetLegendRectEvent = std::function<void(TCustomChart &sender, TRect &rect)>;

    explicit TCustomChart(QWidget *parent = nullptr);
    ~TCustomChart() override;

    // Side and bottom walls are drawn in 3D.
    bool View3DWalls() const { return m_view3DWalls; }
    void SetView3DWalls(bool on);

    // Titles above (Title, SubTitle) and below (Foot, SubFoot) the plot; setting one copies the values.
    TChartTitle *Title() const { return m_title.get(); }
    void SetTitle(const TChartTitle *title) { CopyInto(*m_title, title); }
    TChartTitle *SubTitle() const { return m_subTitle.get(); }
    void SetSubTitle(const TChartTitle *title) { CopyInto(*m_subTitle, title); }
    TChartTitle *Foot() const { return m_foot.get(); }
    void SetFoot(const TChartTitle *title) { CopyInto(*m_foot, title); }
    TChartTitle *SubFoot() const { return m_subFoot.get(); }
    void SetSubFoot(const TChartTitle *title) { CopyInto(*m_subFoot, title); }
    TChartLegend *Legend() const { return m_legend.get(); }
    void SetLegend(const TChartLegend *legend) { CopyInto(*m_legend, legend); }
    TChartBackWall *BackWall() const { return m_backWall.get(); }
    void SetBackWall(const TCustomChartWall *wall) { CopyInto(*m_backWall, wall); }
    TChartWall *LeftWall() const { return m_leftWall.get(); }
    void SetLeftWall(const TCustomChartWall *wall) { CopyInto(*m_leftWall, wall); }
    TChartWall *BottomWall() const { return m_bottomWall.get(); }
    void SetBottomWall(const TCustomChartWall *wall) { CopyInto(*m_bottomWall, wall); }
    TChartRightWall *RightWall() const { return m_rightWall.get(); }
    void SetRightWall(const TCustomChartWall *wall) { CopyInto(*m_rightWall, wall); }
    // The frame line around the plot: the back wall's pen.
    TChartPen *Frame() const { return m_backWall->Pen(); }
    void SetFrame(const TChartPen *pen) { m_backWall->SetPen(pen); }

    const TView3DOptions &View3DOptions() const override;
    // The back wall's colour unless it is transparent, else the panel colour.
    TColor PlotBackColor() const override;
    TColor BackWallColor() const override { return m_backWall->Color(); }
    TColor LegendBackColor() const override { return m_legend->Color(); }
    // The value text for the legend's TextStyle, on one line.
    QString SeriesValueLegendText(const TChartSeries &series, int index) const override;
    // The left or bottom wall's Size beside its axis while the 3D walls are drawn, else 0.
    int WallSizeOf(const TChartAxis &axis) const override;

    TGetLegendTextEvent OnGetLegendText;
    TGetLegendPosEvent OnGetLegendPos;
    TGetLegendRectEvent OnGetLegendRect;

    // Mouse, zoom and scroll ----------------------------------------------------------------

    // The element under a point of the last picture. With `forClick`, series count only when a
    // click on them fires an event (their own or OnClickSeries).
    TChartElement ElementAt(int x, int y, bool forClick) const;
    // Zooms the standard axes to the zoom rectangle.
    void ZoomToRectangle();
    // Gives the left, right, top and bottom axis these ranges (in steps when Zoom is animated),
    // keeping the axis state from before for UndoZoom.
    void ZoomToValues(double leftMinimum, double leftMaximum, double rightMinimum, double rightMaximum,
                      double topMinimum, double topMaximum, double bottomMinimum, double bottomMaximum);
    // Gives the standard axes back the state from before the first zoom or scroll.
    void UndoZoom();
    // The zoom rectangle, inverting what lies below: drawn twice at one place it leaves the
    // picture as it was. Between pictures it goes into the kept picture, which a repaint then
    // copies to the window (Qt lets nothing draw on a window outside its paint event).
    void DrawZoomRectangle();
    bool IsZoomed() const { return m_isZoomed; }
    // An axis state is kept for UndoZoom.
    bool AxisStateSaved() const { return m_savedAxisState.has_value(); }
    // Set by event handlers, listeners and tools to stop the handling of the current mouse event.
    bool MouseHandled() const { return m_mouseHandled; }
    void SetMouseHandled(bool handled) { m_mouseHandled = handled; }

protected:
    void PlaceTitlesAndLegend(bool beforeSeries) override;
    void FitWallsToPlot() override;
    void PaintWalls() override;
    void RedrawDraggedZoom() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    static void CopyInto(TChartStyleObject &target, const TChartStyleObject *source)
    {
        if (source)
            target.CopyFrom(*source);
    }
    // Walls are drawn unless every active series does without axes (a chart of pies only).
    bool WallsWanted() const;
    // The 3D walls are drawn: a 3D view with walls that are wanted.
    bool Walls3DDrawn() const { return View3D() && m_view3DWalls && WallsWanted(); }
    // The left wall is seen behind the series (drawn before them).
    bool LeftWallBehind() const;
    void PaintBackImageInside();
    // The 3D walls that are seen in front of the series, drawn after them.
    void PaintWallsInFront();

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void MouseWheel(bool down, TShiftState shift, QPoint position);
    // The listeners, in turn, get the event; with `untilHandled` only until one sets MouseHandled.
    void TellListeners(const TChartMouseEvent &event, bool untilHandled);
    // The active tools, in turn, get the event; answers whether one set MouseHandled.
    bool TellTools(const TChartMouseEvent &event, bool untilHandled);
    // The click events of a pressed element; a drag starts unless one of them handled the
    // click. Answers whether it was handled.
    bool ClickElement(const TChartElement &element, TMouseButton button, TShiftState shift, int x, int y);
    // Fires an assigned click event with MouseHandled set first; answers MouseHandled after it.
    template <typename Event, typename... Args>
    bool FireClick(const Event &event, Args &&...args)
    {
        m_mouseHandled = true;
        event(std::forward<Args>(args)...);
        return m_mouseHandled;
    }
    void StartDrag(TMouseButton button, TShiftState shift, int x, int y);
    void DragZoomCorner(int x, int y);
    void FinishZoomDrag(int x, int y);
    void PanTo(int x, int y);
    // Moves every axis of one direction by the values between two pixels; answers whether the
    // step was taken (AllowPanning allows the direction and the pixels differ).
    bool PanAxes(bool horizontal, int fromPixel, int toPixel);
    // The left, right, top and bottom axis, the axes a zoom changes.
    std::array<TChartAxis *, 4> ZoomAxes() const;
    void SaveAxisStateOnce();
    // The cursor of a series under the point, else the control's own.
    void ShowHoverCursor(int x, int y);
    void ShowCursor(const QCursor &cursor);
    void RestoreCursor();

    bool m_view3DWalls = true;
    std::unique_ptr<TChartTitle> m_title;
    std::unique_ptr<TChartTitle> m_subTitle;
    std::unique_ptr<TChartFootTitle> m_foot;
    std::unique_ptr<TChartFootTitle> m_subFoot;
    std::unique_ptr<TChartLegend> m_legend;
    std::unique_ptr<TChartBackWall> m_backWall;
    std::unique_ptr<TChartWall> m_leftWall;
    std::unique_ptr<TChartWall> m_bottomWall;
    std::unique_ptr<TChartRightWall> m_rightWall;

    bool m_isZoomed = false;
    bool m_mouseHandled = false;
    std::optional<std::array<TSavedAxisState, 4>> m_savedAxisState;
    // The control's own cursor while the chart shows another.
    std::optional<QCursor> m_savedCursor;
    // Wheel turns below a whole notch, kept until they add up to one.
    int m_wheelAngle = 0;
};

} // namespace kyr
