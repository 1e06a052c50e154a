#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"

namespace kyr {

class TChartCanvas3D;

struct TGradientDefaults
{
    TGradientDirection Direction = gdTopBottom;
    TColor StartColor = clWhite;
    TColor EndColor = clYellow;
};

// A colour ramp from StartColor to EndColor, optionally through MidColor (clNone: no middle colour).
// Drawn only where its owner checks Visible.
class TCustomChartGradient : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(kyr::canvas_enums::TGradientDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(kyr::TColor StartColor READ StartColor WRITE SetStartColor)
    Q_PROPERTY(kyr::TColor EndColor READ EndColor WRITE SetEndColor)
    Q_PROPERTY(kyr::TColor MidColor READ MidColor WRITE SetMidColor)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    TGradientDirection Direction() const { return m_direction; }
    void SetDirection(TGradientDirection value) { Change(m_direction, value); }
    TColor StartColor() const { return m_startColor; }
    void SetStartColor(TColor value) { Change(m_startColor, value); }
    TColor EndColor() const { return m_endColor; }
    void SetEndColor(TColor value) { Change(m_endColor, value); }
    TColor MidColor() const { return m_midColor; }
    void SetMidColor(TColor value) { Change(m_midColor, value); }
    bool HasMidColor() const { return m_midColor != clNone; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool value) { Change(m_visible, value); }

    // Fills `rect`; with roundCorner > 0 clipped to a rectangle with round corners of that size.
    void PaintGradient(TChartCanvas3D &canvas, const TRect &rect, int roundCorner = 0) const;

protected:
    TCustomChartGradient(TChartRepaintTarget *owner, const TGradientDefaults &defaults);

private:
    TGradientDirection m_direction;
    TColor m_startColor;
    TColor m_endColor;
    TColor m_midColor = clNone;
    bool m_visible = false;
};

// A gradient that starts with `Defaults`: the chart's gradients differ only there.
template <const TGradientDefaults &Defaults>
class TChartGradientWith final : public TCustomChartGradient
{
public:
    explicit TChartGradientWith(TChartRepaintTarget *owner = nullptr) : TCustomChartGradient(owner, Defaults) {}
};

inline constexpr TGradientDefaults PlainGradientDefaults{};
inline constexpr TGradientDefaults LegendGradientDefaults{.Direction = gdRightLeft,
                                                          .StartColor = clSilver,
                                                          .EndColor = clWhite};

using TChartGradient = TChartGradientWith<PlainGradientDefaults>;
// The legend's background gradient: silver on the left to white on the right.
using TChartLegendGradient = TChartGradientWith<LegendGradientDefaults>;

} // namespace kyr
