#pragma once

#include "custom_axis_panel.h"

namespace kyr {

// A chart: an axis panel with the 3D room of its plot.
class TCustomChart : public TCustomAxisPanel {
    Q_OBJECT

public:
    explicit TCustomChart(QWidget *parent = nullptr);

    // Side and bottom walls are drawn in 3D.
    bool View3DWalls() const { return m_view3DWalls; }
    void SetView3DWalls(bool on);

    const TView3DOptions &View3DOptions() const override;
    TColor BackWallColor() const override;
    TColor LegendBackColor() const override { return Color(); }
    QString SeriesValueLegendText(const TChartSeries &series, int index) const override;

protected:
    void FitWallsToPlot() override;

private:
    bool m_view3DWalls = true;
};

} // namespace kyr
