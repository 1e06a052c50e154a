#pragma once

#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"
#include "chart/canvas/repaint_target.h"
#include "chart/series/series_enums.h"

#include <QString>

namespace kyr {

class TChartCanvas3D;
class TChartSeries;
class TChartSeriesList;
class TSeriesAxis;
class TView3DOptions;
struct FormatSettings;

// What a series needs from the chart that holds it. The chart panel implements it; it
// detaches its series before it goes away.
class TSeriesChart : public TChartRepaintTarget
{
public:
    virtual const TChartSeriesList &SeriesList() const = 0;
    // Adds the series (TChartSeriesList::Attach) and tells the listeners; nothing when listed.
    virtual void AttachSeries(TChartSeries &series) = 0;
    virtual void DetachSeries(TChartSeries &series) = 0;
    virtual void BroadcastSeriesEvent(TChartSeries &series, TChartSeriesEventKind kind) = 0;
    // The chart is being read from a stream.
    virtual bool IsLoading() const = 0;

    virtual TSeriesAxis *BottomAxis() const = 0;
    virtual TSeriesAxis *TopAxis() const = 0;
    virtual TSeriesAxis *LeftAxis() const = 0;
    virtual TSeriesAxis *RightAxis() const = 0;

    virtual TChartCanvas3D &Canvas() const = 0;
    virtual TRect PlotArea() const = 0;
    virtual bool View3D() const = 0;
    virtual const TView3DOptions &View3DOptions() const = 0;
    // While the chart prints, a non-solid one-pixel pen on the canvas becomes the thinnest line
    // the device draws (a hairline rather than a dash scaled up to the page). A chart that never
    // prints leaves the pen as it is.
    virtual void AdjustPenForPrinting() {}

    // The panel colour and the back wall colour, which a new series' colour avoids.
    virtual TColor PanelColor() const = 0;
    virtual TColor BackWallColor() const = 0;
    // The legend's background, or the panel colour when the legend has none.
    virtual TColor LegendBackColor() const = 0;
    // The legend's text for one point of a series.
    virtual QString SeriesValueLegendText(const TChartSeries &series, int index) const = 0;

    // Number and date formats of the chart's texts.
    virtual const FormatSettings &Formats() const = 0;

protected:
    ~TSeriesChart() = default;
};

} // namespace kyr
