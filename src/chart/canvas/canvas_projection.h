#pragma once

#include "chart/canvas/rect.h"

#include <QPoint>

namespace kyr {

class TView3DOptions;

// Maps (x, y, z) chart pixels to screen pixels. With the 3D flag off it is the identity and z is
// ignored. In 3D it is either the oblique (orthogonal) projection or a rotation by Rotation,
// Elevation and Tilt with optional perspective, both scaled by the zoom factor about the centre.
class TCanvasProjection
{
public:
    // Starts a frame: zoom 1 and flat unless is3D and options are given.
    void BeginFrame(const TView3DOptions *options, bool is3D);
    // Fixes the centre of the projection for this frame.
    void SetCentre(int maxDepth, const TRect &plotRect);

    bool Is3D() const { return m_is3D; }
    void SetIs3D(bool on) { m_is3D = on; }
    bool Orthogonal() const { return m_orthogonal; }
    double ZoomFactor() const { return m_zoomFactor; }
    bool ZoomText() const { return m_zoomText; }

    QPoint Project(int x, int y, int z) const;
    // The inverse for a known z (the rotated view ignores perspective here).
    QPoint Unproject(int x, int y, int z) const;

private:
    bool m_is3D = false;
    bool m_orthogonal = false;
    double m_zoomFactor = 1.0;
    bool m_zoomText = true;
    double m_orthoTan = 1.0;
    int m_horizOffset = 0;
    int m_vertOffset = 0;
    int m_perspectivePercent = 0;
    double m_perspective = 0.0;
    int m_xc = 0;
    int m_yc = 0;
    int m_zc = 0;
    // Rotation matrix of the rotated view, and the sines and cosines the perspective term needs.
    double m_m11 = 1, m_m12 = 0, m_m13 = 0, m_m21 = 0, m_m22 = 1, m_m23 = 0;
    double m_c1 = 1, m_s1 = 0, m_c2 = 1, m_s2 = 0;
};

} // namespace kyr
