#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"

#include <memory>

namespace kyr {

class TChartCanvas3D;

// Base of every framed chart element: a brush, a frame pen and visibility. The owner (Owner(), the
// parent chart; may be absent) is asked to repaint on every change.
class TChartCustomShapeBrushPen : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(kyr::TChartPen *Frame READ Frame WRITE SetFrame)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TChartCustomShapeBrushPen(TChartRepaintTarget *parentChart = nullptr);
    ~TChartCustomShapeBrushPen() override;

    TChartRepaintTarget *ParentChart() const { return Owner(); }
    void SetParentChart(TChartRepaintTarget *chart) { SetOwner(chart); }

    TChartBrush *Brush() const { return m_brush.get(); }
    void SetBrush(const TChartBrush *value);
    TChartPen *Frame() const { return m_frame.get(); }
    void SetFrame(const TChartPen *value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value) { Change(m_visible, value); }

private:
    std::unique_ptr<TChartBrush> m_brush;
    std::unique_ptr<TChartPen> m_frame;
    bool m_visible = true;
};

// A framed box: fill colour or gradient, frame, drop shadow, bevel, font, optional transparency.
// Whoever lays the shape out sets ShapeRect (panel pixels) before it is painted.
class TChartCustomShape : public TChartCustomShapeBrushPen
{
    Q_OBJECT
    Q_PROPERTY(kyr::canvas_enums::TBevelCut Bevel READ Bevel WRITE SetBevel)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(kyr::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(kyr::TChartFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(kyr::TCustomChartGradient *Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(kyr::TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowSize READ ShadowSize WRITE SetShadowSize)
    Q_PROPERTY(kyr::canvas_enums::TChartObjectShapeStyle ShapeStyle READ ShapeStyle WRITE SetShapeStyle)
    Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    // Corner size of fosRoundRectangle shapes.
    static constexpr int RoundCorner = 16;

    // A derived element may pass the gradient class it uses (default: TChartGradient).
    explicit TChartCustomShape(TChartRepaintTarget *parentChart = nullptr,
                               std::unique_ptr<TCustomChartGradient> gradient = nullptr);
    ~TChartCustomShape() override;

    TBevelCut Bevel() const { return m_bevel; }
    void SetBevel(TBevelCut value) { Change(m_bevel, value); }
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int value) { Change(m_bevelWidth, value); }
    TColor Color() const { return m_color; }
    void SetColor(TColor value) { Change(m_color, value); }
    TChartFont *Font() const { return m_font.get(); }
    void SetFont(const TChartFont *value);
    TCustomChartGradient *Gradient() const { return m_gradient.get(); }
    void SetGradient(const TCustomChartGradient *value);
    TColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(TColor value) { Change(m_shadowColor, value); }
    int ShadowSize() const { return m_shadowSize; }
    void SetShadowSize(int value) { Change(m_shadowSize, value); }
    TChartObjectShapeStyle ShapeStyle() const { return m_shapeStyle; }
    void SetShapeStyle(TChartObjectShapeStyle value) { Change(m_shapeStyle, value); }
    // Percent of the background that shows through, 0..100 (values outside are limited to that range).
    int Transparency() const { return m_transparency; }
    void SetTransparency(int value);
    // A transparent shape draws nothing at all.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value) { Change(m_transparent, value); }

    const TRect &ShapeRect() const { return m_shapeRect; }
    void SetShapeRect(const TRect &rect) { m_shapeRect = rect; }

    // Draws the shape at ShapeRect, blended with what lies below by Transparency.
    void PaintShape(TChartCanvas3D &canvas) const;
    // Draws the shape at `rect`, its outline rotated by `angle` degrees about the centre, at depth z.
    void PaintShapeAt(TChartCanvas3D &canvas, const TRect &rect, double angle, int z) const;

private:
    void DrawOutline(TChartCanvas3D &canvas, const TRect &rect, double angle, int z) const;

    TBevelCut m_bevel = bvNone;
    int m_bevelWidth = 2;
    TColor m_color = clWhite;
    std::unique_ptr<TChartFont> m_font;
    std::unique_ptr<TCustomChartGradient> m_gradient;
    TColor m_shadowColor = clBlack;
    int m_shadowSize = 3;
    TChartObjectShapeStyle m_shapeStyle = fosRectangle;
    int m_transparency = 0;
    bool m_transparent = false;
    TRect m_shapeRect;
};

// A framed box that can be placed by the user: writing Left or Top moves ShapeRect (keeping its size)
// and switches CustomPosition on.
class TChartCustomShapePosition : public TChartCustomShape
{
    Q_OBJECT
    Q_PROPERTY(bool CustomPosition READ CustomPosition WRITE SetCustomPosition)
    // Not copied blindly: CopyFrom takes them only from a custom-positioned source.
    Q_PROPERTY(int Left READ Left WRITE SetLeft STORED false)
    Q_PROPERTY(int Top READ Top WRITE SetTop STORED false)

public:
    using TChartCustomShape::TChartCustomShape;

    bool CustomPosition() const { return m_customPosition; }
    void SetCustomPosition(bool value) { Change(m_customPosition, value); }
    int Left() const { return ShapeRect().Left; }
    void SetLeft(int value);
    int Top() const { return ShapeRect().Top; }
    void SetTop(int value);

    void CopyFrom(const QObject &source) override;

private:
    bool m_customPosition = false;
};

} // namespace kyr
