#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"

#include <QImage>

namespace kyr {

// The values a brush class starts with; the brush variants differ only in these.
struct TBrushDefaults
{
    TColor Color = clDefault;
    TBrushStyle Style = bsSolid;
};

// A fill style. Color clDefault takes the owner's colour. A non-null Image replaces the hatch and
// fills with the picture as a repeating pattern.
class TChartBrush : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(kyr::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(kyr::canvas_enums::TBrushStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)

public:
    explicit TChartBrush(TChartRepaintTarget *owner = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value) { Change(m_color, value); }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle value) { Change(m_style, value); }
    QImage Image() const { return m_image; }
    void SetImage(const QImage &value) { Change(m_image, value); }

protected:
    TChartBrush(TChartRepaintTarget *owner, const TBrushDefaults &defaults);

private:
    TColor m_color;
    TBrushStyle m_style;
    QImage m_image;
};

// A brush that starts with `Defaults`.
template <const TBrushDefaults &Defaults>
class TChartBrushWith final : public TChartBrush
{
public:
    explicit TChartBrushWith(TChartRepaintTarget *owner = nullptr) : TChartBrush(owner, Defaults) {}
};

inline constexpr TBrushDefaults ZoomBrushDefaults{.Color = clWhite, .Style = bsClear};

// The inside of the zoom rectangle: not filled.
using TChartZoomBrush = TChartBrushWith<ZoomBrushDefaults>;

} // namespace kyr
