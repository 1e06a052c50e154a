#pragma once

#include "chart/series/line_series.h"

#include <vector>

namespace kyr {

// A marker at every point and no line. A marker whose centre pixel already holds one of the
// same colour in this picture is not drawn again, so a day of points costs a marker per pixel.
class TPointSeries : public TCustomSeries
{
    Q_OBJECT

public:
    explicit TPointSeries(QObject *parent = nullptr);

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;

private:
    // Per pixel of the plot, the colour of the marker centred there in this picture (clNone: none).
    std::vector<TColor> m_drawn;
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
