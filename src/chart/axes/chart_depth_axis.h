#pragma once

#include "chart/axes/chart_axis.h"

namespace kyr {

// The depth axis of 3D charts: hidden by default, on the other side, and labelled with the
// series titles unless some series spreads over the depth.
class TChartDepthAxis : public TChartAxis
{
    Q_OBJECT

public:
    explicit TChartDepthAxis(TChartAxes &axes);

    TAxisLabelStyle AutoLabelStyle() const override;
};

} // namespace kyr
