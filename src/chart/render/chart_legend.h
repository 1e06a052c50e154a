#pragma once

#include "chart/render/custom_chart_legend.h"

namespace kyr {

// The chart's legend with its properties published (the framed-box ones come from the shape).
class TChartLegend final : public TCustomChartLegend
{
    Q_OBJECT
    Q_PROPERTY(kyr::legend_enums::TLegendAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(kyr::legend_enums::TLegendStyle LegendStyle READ LegendStyle WRITE SetLegendStyle)
    Q_PROPERTY(kyr::series_enums::TLegendTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(bool FontSeriesColor READ FontSeriesColor WRITE SetFontSeriesColor)
    Q_PROPERTY(int ColorWidth READ ColorWidth WRITE SetColorWidth)
    Q_PROPERTY(kyr::TLegendSymbol *Symbol READ Symbol WRITE SetSymbol)
    Q_PROPERTY(kyr::TChartPen *DividingLines READ DividingLines WRITE SetDividingLines)
    Q_PROPERTY(bool CheckBoxes READ CheckBoxes WRITE SetCheckBoxes)
    Q_PROPERTY(int FirstValue READ FirstValue WRITE SetFirstValue)
    Q_PROPERTY(bool Inverted READ Inverted WRITE SetInverted)
    Q_PROPERTY(int MaxNumRows READ MaxNumRows WRITE SetMaxNumRows)
    Q_PROPERTY(int TopPos READ TopPos WRITE SetTopPos)
    Q_PROPERTY(int HorizMargin READ HorizMargin WRITE SetHorizMargin)
    Q_PROPERTY(int VertMargin READ VertMargin WRITE SetVertMargin)
    Q_PROPERTY(int VertSpacing READ VertSpacing WRITE SetVertSpacing)
    Q_PROPERTY(bool ResizeChart READ ResizeChart WRITE SetResizeChart)
    Q_PROPERTY(bool CurrentPage READ CurrentPage WRITE SetCurrentPage)

public:
    using TCustomChartLegend::TCustomChartLegend;
};

} // namespace kyr
