#pragma once

#include "chart/render/legend_enums.h"

#include "chart/canvas/chart_style_object.h"

namespace kyr {

// The colour symbol of each legend item: its width (percent of the text width or pixels), the side
// it is drawn on, and whether the symbols of neighbouring rows touch.
class TLegendSymbol : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(kyr::legend_enums::TLegendSymbolSize WidthUnits READ WidthUnits WRITE SetWidthUnits)
    Q_PROPERTY(kyr::legend_enums::TLegendSymbolPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Continuous READ Continuous WRITE SetContinuous)

public:
    explicit TLegendSymbol(TChartRepaintTarget *owner = nullptr) : TChartStyleObject(owner) {}

    int Width() const { return m_width; }
    void SetWidth(int value) { Change(m_width, value); }
    TLegendSymbolSize WidthUnits() const { return m_widthUnits; }
    void SetWidthUnits(TLegendSymbolSize value) { Change(m_widthUnits, value); }
    TLegendSymbolPosition Position() const { return m_position; }
    void SetPosition(TLegendSymbolPosition value) { Change(m_position, value); }
    bool Continuous() const { return m_continuous; }
    void SetContinuous(bool value) { Change(m_continuous, value); }

    // The symbol's width in pixels next to a text `textWidth` pixels wide.
    int PixelWidth(int textWidth) const;

private:
    int m_width = 20;
    TLegendSymbolSize m_widthUnits = lcsPercent;
    TLegendSymbolPosition m_position = spLeft;
    bool m_continuous = false;
};

} // namespace kyr
