/*
 * Maps chart points (x, y, z) to screen pixels and back for one frame. BeginFrame resets the zoom
 * and flags, reads the view options and builds the rotation terms. SetCentre then fixes the centre
 * and turns the perspective percentage into a per-pixel factor, so it must follow BeginFrame.
 * Project and Unproject use only this stored state: they work relative to the centre, scale by the
 * zoom, and apply the horizontal and vertical offsets after projecting (Unproject removes them
 * first).
 */
#include "chart/canvas/canvas_projection.h"

#include "chart/canvas/view_3d_options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kyr {
namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

int Round(double value)
{
    return int(std::lround(value));
}

} // namespace

void TCanvasProjection::BeginFrame(const TView3DOptions *options, bool is3D)
{
    m_is3D = is3D;
    m_zoomFactor = 1.0;
    m_orthogonal = false;
    if (!is3D || !options)
        return;

    m_orthogonal = options->Orthogonal();
    const double orthoAngle = Radians(options->OrthoAngle());
    // Near 90 degrees the cosine falls below 0.01 and the tangent would grow without bound, so the
    // depth slope falls back to 1, as at 45 degrees.
    m_orthoTan = std::cos(orthoAngle) < 0.01 ? 1.0 : std::tan(orthoAngle);
    // A zoom below one percent would collapse the picture to a point and make it impossible to invert.
    m_zoomFactor = std::max(options->Zoom(), 1) * 0.01;
    m_zoomText = options->ZoomText();
    m_horizOffset = options->HorizOffset();
    m_vertOffset = options->VertOffset();
    m_perspectivePercent = options->Perspective();

    const double a = Radians(options->Rotation());
    const double b = Radians(options->Elevation());
    const double c = Radians(options->Tilt());
    m_c1 = std::cos(a);
    m_s1 = std::sin(a);
    m_c2 = std::cos(b);
    m_s2 = std::sin(b);
    const double c3 = std::cos(c);
    const double s3 = std::sin(c);
    // The two diagonal terms are kept at 0.00001 or more, so they never reach zero or turn
    // negative.
    m_m11 = std::max(m_s1 * m_s2 * s3 + m_c1 * c3, 0.00001);
    m_m12 = m_c2 * s3;
    m_m13 = m_c1 * m_s2 * s3 - c3 * m_s1;
    m_m21 = c3 * m_s1 * m_s2 - m_c1 * s3;
    m_m22 = std::max(m_c2 * c3, 0.00001);
    m_m23 = m_c1 * c3 * m_s2 + m_s1 * s3;
}

void TCanvasProjection::SetCentre(int maxDepth, const TRect &plotRect)
{
    m_xc = (plotRect.Left + plotRect.Right) / 2;
    m_yc = (plotRect.Top + plotRect.Bottom) / 2;
    // Depth turns about the middle of the chart's depth. The perspective factor set below, for 100
    // percent and a 300-pixel-wide plot, is 100 / 150 / 300, about 0.0022 per pixel.
    m_zc = maxDepth / 2;
    // A plot area without width has no meaningful perspective; keep the view flat instead of dividing by 0.
    m_perspective
        = m_perspectivePercent > 0 && plotRect.Width() > 0 ? m_perspectivePercent / 150.0 / plotRect.Width() : 0.0;
}

QPoint TCanvasProjection::Project(int x, int y, int z) const
{
    if (!m_is3D)
        return {x, y};
    if (m_orthogonal) {
        // Depth shifts a point right by z and up by z times the slope. For example, with centre
        // (50, 50), zoom 1, no offsets and slope 1, the point (100, 80, 10) lands at (110, 70).
        return {Round((x + z - m_xc) * m_zoomFactor) + m_xc + m_horizOffset,
                Round((y - m_yc - z * m_orthoTan) * m_zoomFactor) + m_yc + m_vertOffset};
    }
    const double dx = x - m_xc;
    const double dy = y - m_yc;
    const double dz = z - m_zc;
    double k = m_zoomFactor;
    // The scale shrinks as this view-depth term grows, so points further along it are drawn nearer
    // the centre.
    if (m_perspective > 0)
        k *= 1.0 - m_perspective * (dx * m_c2 * m_s1 - dy * m_s2 + dz * m_c2 * m_c1);
    return {Round((dx * m_m11 + dy * m_m12 + dz * m_m13) * k) + m_xc + m_horizOffset,
            Round((dx * m_m21 + dy * m_m22 + dz * m_m23) * k) + m_yc + m_vertOffset};
}

QPoint TCanvasProjection::Unproject(int x, int y, int z) const
{
    if (!m_is3D)
        return {x, y};
    const double px = (x - m_xc - m_horizOffset) / m_zoomFactor;
    const double py = (y - m_yc - m_vertOffset) / m_zoomFactor;
    // The oblique case inverts exactly: subtracting z undoes the shift along x, and adding z times
    // the slope undoes the shift along y.
    if (m_orthogonal)
        return {Round(px - z + m_xc), Round(py + z * m_orthoTan + m_yc)};

    // Solve the 2 x 2 system of the rotated view for dx, dy at the given depth.
    const double dz = z - m_zc;
    const double rx = px - dz * m_m13;
    const double ry = py - dz * m_m23;
    // Cramer's rule on the 2 x 2 block. A determinant near zero has no stable solution, so the
    // input point is returned unchanged.
    const double det = m_m11 * m_m22 - m_m12 * m_m21;
    if (std::abs(det) < 1e-12)
        return {x, y};
    return {Round((rx * m_m22 - ry * m_m12) / det) + m_xc, Round((ry * m_m11 - rx * m_m21) / det) + m_yc};
}

} // namespace kyr
