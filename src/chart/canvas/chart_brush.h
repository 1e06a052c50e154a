#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"

#include <QImage>

namespace kyr {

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
    TChartBrush(TChartRepaintTarget *owner, TColor color, TBrushStyle style);

private:
    TColor m_color;
    TBrushStyle m_style;
    QImage m_image;
};

// The inside of the zoom rectangle: not filled.
class TChartZoomBrush : public TChartBrush
{
    Q_OBJECT
public:
    explicit TChartZoomBrush(TChartRepaintTarget *owner = nullptr);
};

} // namespace kyr
