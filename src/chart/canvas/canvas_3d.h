#pragma once

#include "chart/canvas/chart_canvas.h"

#include <QPoint>

#include <array>

namespace kyr {

class TView3DOptions;

// The depth-aware drawing interface. Every point (x, y, z) is projected first; with the chart's
// View3D off the projection is the identity and every z is ignored.
class TCanvas3D : public TChartCanvas
{
public:
    // True for targets that draw real 3D scenes (titles, legend and back images then take other paths).
    virtual bool IsScene3D() const = 0;
    // True for targets with their own 3D text.
    virtual bool HasText3D() const = 0;
    virtual void PixelAtDepth(int x, int y, int z, TColor color) = 0;
    virtual QPoint UnprojectPoint(int x, int y, int z) const = 0;
    virtual QPoint ProjectPoint(int x, int y, int z) const = 0;
    // Starts a picture on `target` (an active painter) and answers the rectangle to draw into:
    // targetRect itself when unbuffered, (0, 0, width, height) of the off-screen buffer when buffered.
    virtual TRect BeginFrame(QPainter &target, const TView3DOptions *viewOptions, const TRect &targetRect, bool is3D)
        = 0;
    virtual void AssignCanvas(const TCanvas3D &other) = 0;
    virtual void SetProjectionCentre(int maxDepth, const TRect &plotRect) = 0;
    // Finishes the picture: copies the buffer to `target` at `origin`, then binds the canvas to
    // `windowSurface` (null: unbound).
    virtual void EndFrame(QPainter &target, QPainter *windowSurface, QPoint origin) = 0;
    // With a clean buffer: copies it to the current surface at (0, 0) and answers true.
    virtual bool RepaintFromBuffer() = 0;
    virtual void DrawArrow(bool filled, QPoint from, QPoint to, int headWidth, int headHeight, int z) = 0;
    virtual void ClipToBox(const TRect &rect, int z0, int z1) = 0;
    virtual void DrawBox(int left, int right, int top, int bottom, int z0, int z1, bool darkSides) = 0;
    virtual void HorizontalLineAtDepth(int x0, int x1, int y, int z) = 0;
    virtual void VerticalLineAtDepth(int x, int y0, int y1, int z) = 0;
    virtual void DepthLine(int x, int y, int z0, int z1) = 0;
    // An ellipse in the box (x1, y1)-(x2, y2) with the right and bottom coordinates inclusive.
    virtual void EllipseAtDepth(int x1, int y1, int x2, int y2, int z) = 0;
    virtual void SuspendProjection() = 0;
    virtual void ResumeProjection() = 0;
    virtual void LineAtDepth(int x0, int y0, int x1, int y1, int z) = 0;
    virtual void PenMoveToAtDepth(int x, int y, int z) = 0;
    virtual void PenLineToAtDepth(int x, int y, int z) = 0;
    // The quadrilateral (x0, y0, z0), (x1, y1, z0), (x1, y1, z1), (x0, y0, z1).
    virtual void QuadBetweenDepths(int x0, int y0, int x1, int y1, int z0, int z1) = 0;
    virtual void QuadAtDepth(QPoint p1, QPoint p2, QPoint p3, QPoint p4, int z) = 0;
    // Points 0 and 1 at z0, points 2 and 3 at z1.
    virtual void QuadFourPoints(const std::array<QPoint, 4> &points, int z0, int z1) = 0;
    virtual void PolygonAtDepth(std::span<const QPoint> points, int z) = 0;
    virtual void RectangleAtDepth(const TRect &rect, int z) = 0;
    virtual void HorizontalDepthPlane(int left, int top, int right, int z0, int z1) = 0;
    virtual void VerticalDepthPlane(int left, int top, int bottom, int z0, int z1) = 0;
    virtual void PaintRotatedTextAtDepth(int x, int y, int z, const QString &text, double angle) = 0;
    virtual void DrawSphere(int x, int y, int z, int radius) = 0;
    virtual void PaintTextAtDepth(int x, int y, int z, const QString &text) = 0;
    virtual void TriangleColoured(const std::array<QPoint, 3> &points, const std::array<TColor, 3> &colors) = 0;
    virtual void TriangleAtDepth(QPoint p1, QPoint p2, QPoint p3, int z) = 0;
};

} // namespace kyr
