#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/rect.h"
#include "chart/series/fast_line_series.h"

#include <QPoint>

#include <vector>

namespace kyr {

// A fast line with the room between it and the origin filled in the series colour (without
// UseOrigin, the room down to the bottom of the plot). Points that share a pixel column give
// the fill outline only their first, last, lowest and highest pixel; with a point in every
// column, each column is filled from the origin to its farthest point, found from the column's
// extreme values where the axes keep the order of values.
class TAreaSeries : public TFastLineSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartBrush *AreaBrush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool UseOrigin READ UseOrigin WRITE SetUseOrigin)
    Q_PROPERTY(double Origin READ Origin WRITE SetOrigin)

public:
    explicit TAreaSeries(QObject *parent = nullptr);

    bool UseOrigin() const { return m_useOrigin; }
    void SetUseOrigin(bool use);
    double Origin() const { return m_origin; }
    void SetOrigin(double origin);

    double HighestY() const override;
    double LowestY() const override;

    void DrawVisiblePoints() override;

protected:
    // A filled box, as the fill looks.
    void PaintLegendShape(int index, const TRect &rect) override;

private:
    int OriginPixel() const;
    void FillArea();
    // The pixel columns of the points first..last from each column's extreme values, where the
    // points come in columns; false when a column between them holds no point.
    bool GatherDenseColumns(int first, int last, int origin);
    // The fill's outline and columns point by point; whether every column holds a point.
    bool GatherOutline(int first, int last, int origin);

    bool m_useOrigin = true;
    double m_origin = 0;
    // The fill's outline and its pixel columns (one pixel wide each), kept between pictures so
    // that drawing does not allocate: the outline is filled where points leave columns out, the
    // columns otherwise.
    std::vector<QPoint> m_outline;
    std::vector<TRect> m_columns;
};

} // namespace kyr
