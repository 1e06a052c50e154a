#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/chart_series.h"

namespace kyr {

// A circle per point, centred on it, with the radius of its "Radius" value measured along the
// vertical axis (at least two pixels).
class TBubbleSeries : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartValueList *RadiusValues READ RadiusValues WRITE SetRadiusValues)
    Q_PROPERTY(kyr::TChartPen *BubblePen READ Pen WRITE SetPen)
    Q_PROPERTY(kyr::TChartBrush *BubbleBrush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)

public:
    explicit TBubbleSeries(QObject *parent = nullptr);

    TChartValueList *RadiusValues() const { return m_radius; }
    void SetRadiusValues(const TChartValueList *list);

    int AddBubble(double x, double y, double radius, const QString &label = {}, TColor color = clDefault);

    double HighestY() const override;
    double LowestY() const override;

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;

protected:
    void PaintLegendShape(int index, const TRect &rect) override;
    void AddSampleValues(int count) override;

private:
    int RadiusPixels(int index) const;

    TChartValueList *m_radius;
};

} // namespace kyr
