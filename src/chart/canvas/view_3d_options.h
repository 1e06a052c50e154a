/*
 * Holds a 3D chart's projection settings as stored, writable Qt properties, so they can be read
 * and written by name, as CopyPublishedProperties does. Most setters pass straight to the base
 * class's Change. The out-of-line offset and Zoom setters also call the public OnScrolled and
 * OnZoomChanged callbacks, which stay empty until assigned.
 */
#pragma once

#include "chart/canvas/chart_style_object.h"

#include <functional>

namespace kyr {

// How a chart is projected when it is drawn in 3D: angles in degrees, Zoom in percent.
class TView3DOptions : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(int Elevation READ Elevation WRITE SetElevation)
    Q_PROPERTY(int Rotation READ Rotation WRITE SetRotation)
    Q_PROPERTY(int Perspective READ Perspective WRITE SetPerspective)
    Q_PROPERTY(int Tilt READ Tilt WRITE SetTilt)
    Q_PROPERTY(int HorizOffset READ HorizOffset WRITE SetHorizOffset)
    Q_PROPERTY(int VertOffset READ VertOffset WRITE SetVertOffset)
    Q_PROPERTY(int OrthoAngle READ OrthoAngle WRITE SetOrthoAngle)
    Q_PROPERTY(bool Orthogonal READ Orthogonal WRITE SetOrthogonal)
    Q_PROPERTY(int Zoom READ Zoom WRITE SetZoom)
    Q_PROPERTY(bool ZoomText READ ZoomText WRITE SetZoomText)

public:
    // The owner goes to TChartStyleObject; by default there is none.
    explicit TView3DOptions(TChartRepaintTarget *owner = nullptr);

    int Elevation() const { return m_elevation; }
    // The inline setters leave it to Change whether the value is stored and what follows a change.
    void SetElevation(int value) { Change(m_elevation, value); }
    int Rotation() const { return m_rotation; }
    void SetRotation(int value) { Change(m_rotation, value); }
    int Perspective() const { return m_perspective; }
    void SetPerspective(int value) { Change(m_perspective, value); }
    int Tilt() const { return m_tilt; }
    void SetTilt(int value) { Change(m_tilt, value); }
    int HorizOffset() const { return m_horizOffset; }
    void SetHorizOffset(int value);
    int VertOffset() const { return m_vertOffset; }
    void SetVertOffset(int value);
    int OrthoAngle() const { return m_orthoAngle; }
    void SetOrthoAngle(int value) { Change(m_orthoAngle, value); }
    bool Orthogonal() const { return m_orthogonal; }
    void SetOrthogonal(bool value) { Change(m_orthogonal, value); }
    int Zoom() const { return m_zoom; }
    // Unlike the other setters, it tests for an equal value itself, so OnZoomChanged is not called
    // for one.
    void SetZoom(int value);
    bool ZoomText() const { return m_zoomText; }
    void SetZoomText(bool value) { Change(m_zoomText, value); }

    // Called after HorizOffset (horizontal true) or VertOffset (false) changed.
    std::function<void(TView3DOptions &sender, bool horizontal)> OnScrolled;
    // Called with the new Zoom before it is stored.
    std::function<void(TView3DOptions &sender, int newZoom)> OnZoomChanged;

private:
    // Starting values: elevation and rotation 345 degrees, an orthogonal projection, OrthoAngle 45
    // degrees, Zoom 100 percent.
    int m_elevation = 345;
    int m_rotation = 345;
    int m_perspective = 15;
    int m_tilt = 0;
    int m_horizOffset = 0;
    int m_vertOffset = 0;
    int m_orthoAngle = 45;
    bool m_orthogonal = true;
    int m_zoom = 100;
    bool m_zoomText = true;
};

} // namespace kyr
