/*
 * Implements framed chart boxes whose brush, frame pen, font and gradient are owned sub-objects;
 * their setters copy values into them rather than replacing them, so each stays the object built
 * with this shape as owner. PaintShape wraps PaintShapeAt in a blend when Transparency is above
 * zero. PaintShapeAt draws the shadow, then the fill (gradient or brush) with the frame, then the
 * bevel. DrawOutline draws each outline and rotates the rectangle's corners about its centre for
 * angles of one degree or more. Positioned shapes move ShapeRect through SetLeft and SetTop and
 * mark themselves custom-positioned.
 */
#include "chart/canvas/chart_custom_shape.h"

#include "chart/canvas/chart_blend.h"
#include "chart/canvas/chart_canvas_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kyr {

TChartCustomShapeBrushPen::TChartCustomShapeBrushPen(TChartRepaintTarget *parentChart)
    : TChartStyleObject(parentChart)
    , m_brush(std::make_unique<TChartBrush>(this))
    , m_frame(std::make_unique<TChartPen>(this))
{
}

TChartCustomShapeBrushPen::~TChartCustomShapeBrushPen() = default;

void TChartCustomShapeBrushPen::SetBrush(const TChartBrush *value)
{
    // A null value leaves the current brush unchanged.
    if (value)
        m_brush->CopyFrom(*value);
}

void TChartCustomShapeBrushPen::SetFrame(const TChartPen *value)
{
    if (value)
        m_frame->CopyFrom(*value);
}

TChartCustomShape::TChartCustomShape(TChartRepaintTarget *parentChart, std::unique_ptr<TCustomChartGradient> gradient)
    : TChartCustomShapeBrushPen(parentChart)
    , m_font(std::make_unique<TChartFont>(this))
    , m_gradient(gradient ? std::move(gradient) : std::make_unique<TChartGradient>())
{
    // A passed-in gradient may have been built with another owner or none; re-pointing it here
    // makes its changes repaint through this shape.
    m_gradient->SetOwner(this);
}

TChartCustomShape::~TChartCustomShape() = default;

void TChartCustomShape::SetFont(const TChartFont *value)
{
    if (value)
        m_font->CopyFrom(*value);
}

void TChartCustomShape::SetGradient(const TCustomChartGradient *value)
{
    if (value)
        m_gradient->CopyFrom(*value);
}

void TChartCustomShape::SetTransparency(int value)
{
    // SetTransparency(130) stores 100 and SetTransparency(-5) stores 0; Change repaints only if
    // the clamped value differs from the stored one.
    Change(m_transparency, std::clamp(value, 0, 100));
}

void TChartCustomShape::PaintShape(TChartCanvas3D &canvas) const
{
    // At 0 no blend is made and the shape is drawn directly.
    if (m_transparency > 0) {
        // The drawing done between creating the blend and calling Finish() is what gets blended by
        // Transparency.
        TChartBlend blend(canvas, m_shapeRect, m_transparency);
        // PaintShape always draws unrotated at depth 0.
        PaintShapeAt(canvas, m_shapeRect, 0, 0);
        blend.Finish();
    } else {
        PaintShapeAt(canvas, m_shapeRect, 0, 0);
    }
}

void TChartCustomShape::PaintShapeAt(TChartCanvas3D &canvas, const TRect &rect, double angle, int z) const
{
    if (m_transparent)
        return;

    // A shadow needs a non-zero size and a brush that is not clear; a negative size moves it up
    // and to the left.
    if (m_shadowSize != 0 && Brush()->Style() != bsClear) {
        // A positive size with a visible frame also clears the frame width: size 3 with a 2-pixel
        // frame gives an offset of 5. A negative size uses the size alone, so -3 gives -3.
        const int offset = m_shadowSize + (m_shadowSize > 0 && Frame()->Visible() ? Frame()->Width() : 0);
        // The pen is cleared and a solid brush uses the shadow colour, so the shadow is a plain
        // filled outline drawn before the shape covers most of it.
        canvas.SetPenStyle(psClear);
        canvas.SetBrushStyle(bsSolid);
        canvas.SetBrushColor(m_shadowColor);
        DrawOutline(canvas, rect.Translated(offset, offset), angle, z);
    }

    // The gradient is used only at exactly 0 degrees. An angle of 0.5 therefore uses the brush but
    // still draws an unrotated rectangle, because DrawOutline rotates only from 1 degree. With a
    // gradient, the brush is set clear so the outline drawn next adds only the frame.
    if (m_gradient->Visible() && angle == 0) {
        // Round rectangles pass RoundCorner so the gradient is clipped to the same rounded
        // outline.
        m_gradient->PaintGradient(canvas, rect, m_shapeStyle == fosRoundRectangle ? RoundCorner : 0);
        canvas.SetBrushStyle(bsClear);
    } else {
        canvas.UseBrush(*Brush(), m_color);
    }
    canvas.UsePen(*Frame());
    DrawOutline(canvas, rect, angle, z);

    // The bevel is drawn last, over the frame, on the unrotated rect even when angle is non-zero.
    switch (m_bevel) {
    case bvNone:
        break;
    case bvRaised:
        canvas.DrawFrame3D(rect, clBtnHighlight, clBtnShadow, m_bevelWidth);
        break;
    case bvLowered:
        canvas.DrawFrame3D(rect, clBtnShadow, clBtnHighlight, m_bevelWidth);
        break;
    case bvSpace:
        canvas.DrawFrame3D(rect, clBtnHighlight, clBtnHighlight, m_bevelWidth);
        break;
    }
}

void TChartCustomShape::DrawOutline(TChartCanvas3D &canvas, const TRect &rect, double angle, int z) const
{
    // A negative angle such as -30 also takes this path; round corners survive only here.
    if (angle < 1) {
        if (m_shapeStyle == fosRoundRectangle)
            canvas.DrawRoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, RoundCorner, RoundCorner);
        else
            canvas.DrawRect(rect);
        return;
    }
    const double a = angle * std::numbers::pi / 180.0;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    // The centre is found with integer division: Left 0, Right 11 gives cx 5.
    const int cx = (rect.Left + rect.Right) / 2;
    const int cy = (rect.Top + rect.Bottom) / 2;
    // Each corner is turned about the centre and rounded. At 90 degrees (cos 0, sin 1) the corner
    // offset (-5, -3) becomes (-3, 5).
    const auto rotated = [&](int x, int y) {
        const int dx = x - cx;
        const int dy = y - cy;
        return QPoint(int(std::lround(dx * cosA + dy * sinA)) + cx, int(std::lround(-dx * sinA + dy * cosA)) + cy);
    };
    const std::array<QPoint, 4> corners{rotated(rect.Left, rect.Top), rotated(rect.Right, rect.Top),
                                        rotated(rect.Right, rect.Bottom), rotated(rect.Left, rect.Bottom)};
    // The four corners go to the canvas as one polygon at depth z, so a rotated round rectangle
    // loses its rounded corners.
    canvas.PolygonAtDepth(corners, z);
}

void TChartCustomShapePosition::SetLeft(int value)
{
    // The size is kept: rect (10,20)-(60,40) with value 30 becomes (30,20)-(80,40).
    TRect rect = ShapeRect();
    // SetShapeRect does not repaint, so a repaint is requested below only when Left actually
    // moved; CustomPosition is set even when it did not.
    SetShapeRect(rect.Translated(value - rect.Left, 0));
    SetCustomPosition(true);
    if (rect.Left != value)
        RequestRepaint();
}

void TChartCustomShapePosition::SetTop(int value)
{
    TRect rect = ShapeRect();
    SetShapeRect(rect.Translated(0, value - rect.Top));
    SetCustomPosition(true);
    if (rect.Top != value)
        RequestRepaint();
}

void TChartCustomShapePosition::CopyFrom(const QObject &source)
{
    // For a source of another class, only the shared properties are copied and ShapeRect is left
    // as it is.
    TChartCustomShape::CopyFrom(source);
    const auto *positioned = qobject_cast<const TChartCustomShapePosition *>(&source);
    if (positioned && positioned->CustomPosition()) {
        // SetLeft and SetTop each switch CustomPosition on and repaint only when their coordinate
        // changes.
        SetLeft(positioned->Left());
        SetTop(positioned->Top());
    }
}

} // namespace kyr
