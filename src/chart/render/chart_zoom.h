#pragma once

#include "chart/render/render_enums.h"
#include "chart/render/zoom_enums.h"
#include "chart/render/zoom_panning.h"

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/chart_style_object.h"

#include <memory>

namespace kyr {

// How the mouse zooms a chart: which button and keys drag the zoom rectangle, which axes it
// changes, how far it must reach, whether the zoom is animated and how the rectangle looks; and
// the rectangle being dragged.
class TChartZoom : public TChartStyleObject, public TZoomPanning
{
    Q_OBJECT
    Q_PROPERTY(bool Allow READ Allow WRITE SetAllow)
    Q_PROPERTY(bool Animated READ Animated WRITE SetAnimated)
    Q_PROPERTY(int AnimatedSteps READ AnimatedSteps WRITE SetAnimatedSteps)
    Q_PROPERTY(kyr::zoom_enums::TChartZoomDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(int MinimumPixels READ MinimumPixels WRITE SetMinimumPixels)
    Q_PROPERTY(kyr::render_enums::TMouseButton MouseButton READ MouseButton WRITE SetMouseButton)
    Q_PROPERTY(kyr::zoom_enums::TShiftState KeyShift READ KeyShift WRITE SetKeyShift)
    Q_PROPERTY(kyr::TChartPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(kyr::TChartBrush *Brush READ Brush WRITE SetBrush)

public:
    explicit TChartZoom(TChartRepaintTarget *chart = nullptr);
    ~TChartZoom() override;

    bool Allow() const { return m_allow; }
    void SetAllow(bool allow) { Change(m_allow, allow); }
    bool Animated() const { return m_animated; }
    void SetAnimated(bool animated) { Change(m_animated, animated); }
    // Pictures of an animated zoom, the final one included.
    int AnimatedSteps() const { return m_animatedSteps; }
    void SetAnimatedSteps(int steps) { Change(m_animatedSteps, steps); }
    TChartZoomDirection Direction() const { return m_direction; }
    void SetDirection(TChartZoomDirection direction) { Change(m_direction, direction); }
    // A drag zooms (or undoes) only when it reaches further than this in both directions.
    int MinimumPixels() const { return m_minimumPixels; }
    void SetMinimumPixels(int pixels) { Change(m_minimumPixels, pixels); }
    TMouseButton MouseButton() const { return m_mouseButton; }
    void SetMouseButton(TMouseButton button) { Change(m_mouseButton, button); }
    // Keys that must be held for a drag to zoom.
    TShiftState KeyShift() const { return m_keyShift; }
    void SetKeyShift(TShiftState keys) { Change(m_keyShift, keys); }
    // Outline and fill of the rectangle; setting one copies its values.
    TChartPen *Pen() const { return m_pen.get(); }
    void SetPen(const TChartPen *pen);
    TChartBrush *Brush() const { return m_brush.get(); }
    void SetBrush(const TChartBrush *brush);

private:
    bool m_allow = true;
    bool m_animated = false;
    int m_animatedSteps = 8;
    TChartZoomDirection m_direction = czdBoth;
    int m_minimumPixels = 16;
    TMouseButton m_mouseButton = mbLeft;
    TShiftState m_keyShift;
    std::unique_ptr<TChartZoomPen> m_pen;
    std::unique_ptr<TChartZoomBrush> m_brush;
};

} // namespace kyr
