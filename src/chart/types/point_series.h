#pragma once

#include "chart/canvas/figure_batch.h"
#include "chart/series/line_series.h"

namespace kyr {

// A marker at every point and no line. On the screen a marker is copied from one drawn once per
// colour, and a marker that comes again on the same centre pixel later is drawn that last time
// only (TFigureBatch), so a day of points costs a copied marker per pixel it is centred on.
class TPointSeries : public TCustomSeries
{
    Q_OBJECT

public:
    explicit TPointSeries(QObject *parent = nullptr);

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;

private:
    TFigureBatch m_markers;
};

// The line series drawn against swapped axes: positioned by Y up the vertical axis, its values
// along the horizontal one.
class THorizLineSeries : public TLineSeries
{
    Q_OBJECT

public:
    explicit THorizLineSeries(QObject *parent = nullptr);
};

} // namespace kyr
