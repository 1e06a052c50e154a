#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/chart_series.h"
#include "chart/types/types_enums.h"

namespace kyr {

// A figure in the box between the series' first two points (a line joins them), filled in the
// series colour. Further points are not drawn.
class TChartShape : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::types_enums::TChartShapeStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(kyr::TChartPen *ShapePen READ Pen WRITE SetPen)
    Q_PROPERTY(kyr::TChartBrush *ShapeBrush READ Brush WRITE SetBrush)

public:
    explicit TChartShape(QObject *parent = nullptr);

    TChartShapeStyle Style() const { return m_style; }
    void SetStyle(TChartShapeStyle style);

    // The one sub-style per figure, in the order of TChartShapeStyle.
    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;

protected:
    void PaintLegendShape(int index, const TRect &rect) override;
    void AddSampleValues(int count) override;

private:
    // The figure from corner `from` to corner `to` (both drawn), with the canvas' pen and brush.
    void DrawFigure(QPoint from, QPoint to);

    TChartShapeStyle m_style = chasRectangle;
};

} // namespace kyr
