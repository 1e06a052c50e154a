#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/chart_series.h"

#include <vector>

namespace kyr {

// A circle in the middle of the plot cut into wedges, one per point, each as large as the
// point's share of the sum of the magnitudes of the Y values; each point has its own colour,
// so a chart of one pie lists the values in its legend. Drawn without axes.
class TPieSeries : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartPen *PiePen READ Pen WRITE SetPen)
    Q_PROPERTY(kyr::TChartBrush *PieBrush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
    Q_PROPERTY(int RotationAngle READ RotationAngle WRITE SetRotationAngle)

public:
    explicit TPieSeries(QObject *parent = nullptr);

    // Where the first wedge starts, in degrees counter-clockwise from three o'clock.
    int RotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(int angle);

    bool NeedsAxes() const override { return false; }
    // The circle's box in the plot.
    TRect CircleRect() const;

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;
    // On the circle, in the middle of the point's wedge.
    QPoint MarkAnchor(int index) const override;

protected:
    void AddSampleValues(int count) override;

private:
    // The middle of each wedge in the last picture, in degrees.
    std::vector<double> m_middleAngles;
    int m_rotationAngle = 0;
};

} // namespace kyr
