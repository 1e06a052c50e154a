#pragma once

#include "chart/canvas/chart_pen.h"

namespace kyr {

// The pen of the print preview's margin lines: small dots, visible.
class TPreviewChartPen final : public TChartPen
{
    Q_OBJECT

public:
    explicit TPreviewChartPen(TChartRepaintTarget *owner = nullptr) : TChartPen(owner, Defaults) { SetSmallDots(true); }

private:
    static constexpr TPenDefaults Defaults{.Style = psDot};
};

} // namespace kyr
