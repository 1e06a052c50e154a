#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"

namespace kyr {

// The values a pen class starts with; the pen variants differ only in these.
struct TPenDefaults
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    bool Visible = true;
};

// A line style. A hidden pen draws nothing; SmallDots draws a one-pixel line setting every other
// pixel; EndStyle shapes the ends of lines wider than one pixel.
class TChartPen : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(kyr::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(kyr::canvas_enums::TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(kyr::canvas_enums::TPenMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool SmallDots READ SmallDots WRITE SetSmallDots)
    Q_PROPERTY(kyr::canvas_enums::TPenEndStyle EndStyle READ EndStyle WRITE SetEndStyle)

public:
    explicit TChartPen(TChartRepaintTarget *owner = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value) { Change(m_color, value); }
    int Width() const { return m_width; }
    void SetWidth(int value) { Change(m_width, value); }
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle value) { Change(m_style, value); }
    TPenMode Mode() const { return m_mode; }
    void SetMode(TPenMode value) { Change(m_mode, value); }
    bool Visible() const { return m_visible; }
    void SetVisible(bool value) { Change(m_visible, value); }
    bool SmallDots() const { return m_smallDots; }
    void SetSmallDots(bool value) { Change(m_smallDots, value); }
    TPenEndStyle EndStyle() const { return m_endStyle; }
    void SetEndStyle(TPenEndStyle value) { Change(m_endStyle, value); }

protected:
    TChartPen(TChartRepaintTarget *owner, const TPenDefaults &defaults);

private:
    TColor m_color;
    int m_width;
    TPenStyle m_style;
    TPenMode m_mode = pmCopy;
    bool m_visible;
    bool m_smallDots = false;
    TPenEndStyle m_endStyle = esRound;
};

// A pen that starts with `Defaults`: the chart's pen variants differ from a plain pen only there.
template <const TPenDefaults &Defaults>
class TChartPenWith final : public TChartPen
{
public:
    explicit TChartPenWith(TChartRepaintTarget *owner = nullptr) : TChartPen(owner, Defaults) {}
};

inline constexpr TPenDefaults HiddenPenDefaults{.Visible = false};
inline constexpr TPenDefaults DottedGrayPenDefaults{.Color = clGray, .Style = psDot};
inline constexpr TPenDefaults DarkGrayPenDefaults{.Color = clGray};
inline constexpr TPenDefaults WhitePenDefaults{.Color = clWhite};
inline constexpr TPenDefaults AxisPenDefaults{.Width = 2};

// Dividing lines, font outlines, minor grids: not visible until switched on.
using TChartHiddenPen = TChartPenWith<HiddenPenDefaults>;
// Axis grids: gray dots.
using TDottedGrayPen = TChartPenWith<DottedGrayPenDefaults>;
// Axis ticks.
using TDarkGrayPen = TChartPenWith<DarkGrayPenDefaults>;
// Arrows of series marks, and the zoom rectangle.
using TChartArrowPen = TChartPenWith<WhitePenDefaults>;
using TChartZoomPen = TChartPenWith<WhitePenDefaults>;
// Axis lines, two pixels wide.
using TChartAxisPen = TChartPenWith<AxisPenDefaults>;

} // namespace kyr
