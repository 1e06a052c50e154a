#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"

#include <QPoint>
#include <QString>

#include <span>

class QImage;
class QPainter;

namespace kyr {

// The 2D drawing interface every chart part draws through. Coordinates are integer pixels of the
// current target; rectangles have exclusive right and bottom edges unless a method says otherwise;
// angles are degrees counter-clockwise. Lines drawn with a one-pixel pen leave out their end point,
// so consecutive PenLineTo calls join without drawing a pixel twice.
class TChartCanvas
{
public:
    virtual ~TChartCanvas() = default;

    virtual TColor BackgroundColor() const = 0;
    virtual TBackgroundMode BackgroundMode() const = 0;
    // The painter currently drawn on, or null while the canvas is not bound to a surface.
    virtual QPainter *SurfaceHandle() const = 0;
    virtual bool Monochrome() const = 0;
    virtual int TextAlignment() const = 0;
    virtual bool Buffered() const = 0;
    virtual void SetBackgroundColor(TColor color) = 0;
    virtual void SetBackgroundMode(TBackgroundMode mode) = 0;
    virtual void SetMonochrome(bool on) = 0;
    virtual void PaintPixel(int x, int y, TColor color) = 0;
    // A horizontal part (taLeft, taRight, taCenter) plus a vertical part (taTop, taBottom, taBaseline).
    virtual void SetTextAlignment(int code) = 0;
    virtual void SetBuffered(bool on) = 0;
    // Elliptic arc in the box (x1, y1)-(x2, y2), counter-clockwise from the ray towards (x3, y3) to
    // the ray towards (x4, y4).
    virtual void DrawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // A filled ring sector; angles in radians, the hole's radii are holePercent of the outer ones.
    virtual void DrawDonutSlice(int xCenter, int yCenter, int xRadius, int yRadius, double startAngle, double endAngle,
                                double holePercent)
        = 0;
    virtual void DrawGraphic(int x, int y, const QImage &picture) = 0;
    virtual void DrawEllipse(int x1, int y1, int x2, int y2) = 0;
    virtual void FillRectangle(const TRect &rect) = 0;
    // `width` nested bevel frames: top and left lines in topColor, bottom and right in bottomColor.
    virtual void DrawFrame3D(const TRect &rect, TColor topColor, TColor bottomColor, int width) = 0;
    virtual void PenLineTo(int x, int y) = 0;
    virtual void PenMoveTo(int x, int y) = 0;
    virtual void DrawPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void DrawRectangle(int x0, int y0, int x1, int y1) = 0;
    virtual void DrawRoundRect(int x0, int y0, int x1, int y1, int cornerWidth, int cornerHeight) = 0;
    virtual void StretchGraphic(const TRect &rect, const QImage &picture) = 0;
    virtual void PaintText(int x, int y, const QString &text) = 0;
    virtual int MeasureTextWidth(const QString &text) = 0;
    virtual int MeasureTextHeight(const QString &text) = 0;
    virtual void ClipToRect(const TRect &rect) = 0;
    virtual void HorizontalLine(int x0, int x1, int y) = 0;
    virtual void DrawRect(const TRect &rect) = 0;
    virtual void VerticalLine(int x, int y0, int y1) = 0;
    virtual void EraseRect(const TRect &rect) = 0;
    virtual void FillGradient(const TRect &rect, TColor color1, TColor color2, TGradientDirection direction) = 0;
    virtual void MarkBufferDirty() = 0;
    virtual void DrawLine(int x0, int y0, int x1, int y1) = 0;
    virtual void DrawPolygon(std::span<const QPoint> points) = 0;
    virtual void PaintRotatedText(int x, int y, const QString &text, double angle) = 0;
    virtual void RemoveClip() = 0;
};

} // namespace kyr
