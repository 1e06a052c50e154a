// Zooming and scrolling a chart: the zoom rectangle, the axis ranges a zoom or a scroll step
// gives, and the axis state that undoing brings back.
#include "chart/render/custom_chart.h"

#include "chart/render/panel_brush.h"

#include "chart/canvas/chart_canvas_3d.h"

#include <algorithm>
#include <cstdlib>

namespace kyr {
namespace {

// Each picture of an animated zoom moves the ranges a third of the way. After this many the rest
// of the way is far below a pixel, so more pictures would only keep the window busy.
constexpr int MaxAnimationPictures = 32;

// A pair of axis limits, taken from zoom pixels or given to ZoomToValues.
struct TAxisRange
{
    double Minimum;
    double Maximum;
};

} // namespace

std::array<TChartAxis *, 4> TCustomChart::ZoomAxes() const
{
    // This order (left, right, top, bottom) matches the slots of the saved axis state and the
    // targets in ZoomToValues.
    return {LeftAxis(), RightAxis(), TopAxis(), BottomAxis()};
}

void TCustomChart::SaveAxisStateOnce()
{
    // Only the first zoom or pan after an undo saves, so UndoZoom goes back to the ranges from
    // before the first one.
    if (m_savedAxisState)
        return;
    const std::array<TChartAxis *, 4> axes = ZoomAxes();
    m_savedAxisState.emplace();
    for (std::size_t i = 0; i < axes.size(); ++i)
        (*m_savedAxisState)[i] = TSavedAxisState::Of(*axes[i]);
}

// ---------------------------------------------------------------- zoom rectangle

void TCustomChart::DrawZoomRectangle()
{
    const TChartZoom &zoom = *Zoom();
    // Inverting over the plot's background colour shows the pen and brush colours there.
    const TColor back = ColorToRGB(PlotBackColor());
    // Example: on a white plot the inverse is 0 and the pen colour is kept, and not-xor over white
    // shows that colour; on black the inverse is 0xFFFFFF, and the inverted pen not-xored over
    // black shows the pen colour again.
    const TColor inverse = 0xFFFFFF - back;
    const TColor penColor = ColorToRGB(zoom.Pen()->Color()) ^ inverse;
    const TRect rect = TRect{zoom.StartX(), zoom.StartY(), zoom.EndX(), zoom.EndY()}.Normalized();
    TChartCanvas3D &canvas = Canvas();
    canvas.UsePenColor(*zoom.Pen(), penColor);
    // A pixel inverted twice comes back, so the fill stays inside the outline.
    if (zoom.Brush()->Style() != bsClear) {
        // The fill shrinks by the outline width (0 for a clear pen, else at least 1) so that fill
        // and outline never invert the same pixel twice.
        const int outline = canvas.PenStyle() == psClear ? 0 : std::max(1, canvas.PenWidth());
        UsePanelBrush(canvas, *zoom.Brush(), ColorToRGB(zoom.Brush()->Color()) ^ inverse, back);
        canvas.SetPenStyle(psClear);
        canvas.SetPenMode(pmNotXor);
        canvas.DrawRect(rect.Inflated(-outline, -outline));
        // The fill pass cleared the pen style, so the zoom pen is set again for the outline.
        canvas.UsePenColor(*zoom.Pen(), penColor);
    }
    canvas.SetPenMode(pmNotXor);
    canvas.SetBrushStyle(bsClear);
    canvas.SetBackgroundMode(bkTransparent);
    canvas.DrawRect(rect);
    // Later drawing would otherwise stay inverting.
    canvas.SetPenMode(pmCopy);
}

void TCustomChart::RedrawDraggedZoom()
{
    // Drawing the not-xor rectangle a second time erases it, so each call shows or hides the
    // outline of an active drag.
    if (Zoom()->Active())
        DrawZoomRectangle();
}

void TCustomChart::DragZoomCorner(int x, int y)
{
    const TChartZoom &zoom = *Zoom();
    const TRect plot = PlotArea();
    // A zoom in one direction only pins the other coordinate to the plot's right or bottom edge.
    if (zoom.Direction() == czdVertical)
        x = plot.Right;
    if (zoom.Direction() == czdHorizontal)
        y = plot.Bottom;
    // An unchanged corner needs no redraw, which avoids flicker.
    if (x == zoom.EndX() && y == zoom.EndY())
        return;
    // The first call erases the old outline and the second draws the new one.
    DrawZoomRectangle();
    Zoom()->SetEnd(x, y);
    DrawZoomRectangle();
}

void TCustomChart::FinishZoomDrag(int x, int y)
{
    TChartZoom &zoom = *Zoom();
    // The last outline on screen is erased before the final corner is set.
    zoom.SetActive(false);
    DrawZoomRectangle();
    const TRect plot = PlotArea();
    if (zoom.Direction() == czdVertical)
        x = plot.Right;
    if (zoom.Direction() == czdHorizontal)
        y = plot.Bottom;
    zoom.SetEnd(x, y);
    const int minimum = zoom.MinimumPixels();
    // Example: with a minimum of 5, a drag 100 pixels across but 4 down is ignored, and nothing is
    // repainted.
    if (std::abs(zoom.EndX() - zoom.StartX()) <= minimum || std::abs(zoom.EndY() - zoom.StartY()) <= minimum)
        return;
    // Right and down zooms in; any other way undoes.
    if (zoom.StartX() < zoom.EndX() && zoom.StartY() < zoom.EndY())
        ZoomToRectangle();
    else
        UndoZoom();
    RequestRepaint();
}

// ---------------------------------------------------------------- zoom and undo

void TCustomChart::ZoomToRectangle()
{
    TChartZoom &zoom = *Zoom();
    zoom.OrderCorners();
    // Vertical axes from the bottom edge up to the top edge.
    const auto vertical = [&](const TChartAxis &axis) {
        return TAxisRange{axis.PixelToValue(zoom.EndY()), axis.PixelToValue(zoom.StartY())};
    };
    const auto horizontal = [&](const TChartAxis &axis) {
        return TAxisRange{axis.PixelToValue(zoom.StartX()), axis.PixelToValue(zoom.EndX())};
    };
    const TAxisRange left = vertical(*LeftAxis());
    const TAxisRange right = vertical(*RightAxis());
    const TAxisRange top = horizontal(*TopAxis());
    const TAxisRange bottom = horizontal(*BottomAxis());
    ZoomToValues(left.Minimum, left.Maximum, right.Minimum, right.Maximum, top.Minimum, top.Maximum, bottom.Minimum,
                 bottom.Maximum);
}

void TCustomChart::ZoomToValues(double leftMinimum, double leftMaximum, double rightMinimum, double rightMaximum,
                                double topMinimum, double topMaximum, double bottomMinimum, double bottomMaximum)
{
    // The state is saved before any axis moves, so an undo returns to the ranges from before the
    // zoom.
    SaveAxisStateOnce();
    const std::array<TChartAxis *, 4> axes = ZoomAxes();
    const std::array<TAxisRange, 4> targets{{{leftMinimum, leftMaximum},
                                             {rightMinimum, rightMaximum},
                                             {topMinimum, topMaximum},
                                             {bottomMinimum, bottomMaximum}}};
    if (Zoom()->Animated()) {
        // AnimatedSteps - 1 intermediate pictures, at most MaxAnimationPictures; 8 steps give 7,
        // and 1 or fewer give none.
        const int pictures = std::min(Zoom()->AnimatedSteps() - 1, MaxAnimationPictures);
        for (int picture = 0; picture < pictures; ++picture) {
            for (std::size_t i = 0; i < axes.size(); ++i) {
                TChartAxis &axis = *axes[i];
                // Example: a minimum going from 0 to 90 passes 30, 50, 63.3 in the first three
                // pictures.
                axis.SetRange(axis.Minimum() + (targets[i].Minimum - axis.Minimum()) / 3,
                              axis.Maximum() - (axis.Maximum() - targets[i].Maximum) / 3);
            }
            // repaint() paints at once, unlike RequestRepaint, so each intermediate picture is
            // shown.
            repaint();
        }
    }
    // Moving by thirds never reaches the targets, so the exact ranges are set last.
    for (std::size_t i = 0; i < axes.size(); ++i)
        axes[i]->SetRange(targets[i].Minimum, targets[i].Maximum);
    // Set before OnZoom, so the handler already sees the chart as zoomed.
    m_isZoomed = true;
    if (OnZoom)
        OnZoom(*this);
}

void TCustomChart::UndoZoom()
{
    // With no saved state, for example after a second undo, the axes stay as they are, but the
    // handler still runs and a repaint is still requested.
    if (m_savedAxisState) {
        const std::array<TChartAxis *, 4> axes = ZoomAxes();
        for (std::size_t i = 0; i < axes.size(); ++i)
            (*m_savedAxisState)[i].RestoreTo(*axes[i]);
        m_savedAxisState.reset();
    }
    if (OnUndoZoom)
        OnUndoZoom(*this);
    RequestRepaint();
    m_isZoomed = false;
}

// ---------------------------------------------------------------- panning

void TCustomChart::PanTo(int x, int y)
{
    TZoomPanning &panning = Panning();
    // Leaving the plot area ends the drag.
    if (!PlotArea().Contains(QPoint(x, y))) {
        panning.SetActive(false);
        return;
    }
    if (x == panning.EndX() && y == panning.EndY())
        return;
    // The first real pan step saves the axes, so UndoZoom also undoes a pan.
    SaveAxisStateOnce();
    const bool horizontalStep = PanAxes(true, panning.EndX(), x);
    const bool verticalStep = PanAxes(false, panning.EndY(), y);
    panning.SetEnd(x, y);
    // The end is stored even without a step, but then neither OnScroll nor a repaint follows.
    if (!horizontalStep && !verticalStep)
        return;
    if (OnScroll)
        OnScroll(*this);
    RequestRepaint();
}

bool TCustomChart::PanAxes(bool horizontal, int fromPixel, int toPixel)
{
    const TPanningMode mode = AllowPanning();
    // Example: with pmHorizontal, a vertical call returns false and no axis moves.
    if (fromPixel == toPixel || (mode != pmBoth && mode != (horizontal ? pmHorizontal : pmVertical)))
        return false;
    for (int i = 0; i < Axes().Count(); ++i) {
        TChartAxis &axis = Axes().At(i);
        // Depth axes and axes of the other direction are skipped.
        if (axis.IsDepthAxis() || axis.Horizontal() != horizontal)
            continue;
        // The values under the mouse follow it.
        const double delta = axis.PixelToValue(fromPixel) - axis.PixelToValue(toPixel);
        // Example: a drag from pixel 100 (value 10) to 120 (value 12) gives a delta of -2, so a
        // range of 0..50 becomes -2..48 and the value 10 now sits under the mouse.
        double minimum = axis.Minimum() + delta;
        double maximum = axis.Maximum() + delta;
        bool allow = true;
        // The handler may change the new limits or veto them for this axis.
        if (OnAllowScroll)
            OnAllowScroll(axis, minimum, maximum, allow);
        if (allow)
            axis.SetRange(minimum, maximum);
    }
    // Returns true even when the handler vetoed every axis, so PanTo still calls OnScroll and
    // requests a repaint.
    return true;
}

} // namespace kyr
