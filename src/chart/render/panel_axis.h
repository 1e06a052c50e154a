#pragma once

#include "chart/canvas/rect.h"
#include "chart/series/series_axis.h"

namespace kyr {

// What the chart panel needs from each of its axes while it lays out and draws a picture, on top
// of what a series needs from the axes it is drawn against.
class TPanelAxis : public TSeriesAxis {
public:
    virtual ~TPanelAxis() = default;

    virtual bool Visible() const = 0;
    virtual bool OtherSide() const = 0;
    virtual bool IsDepthAxis() const = 0;
    virtual bool AutomaticMinimum() const = 0;
    virtual bool AutomaticMaximum() const = 0;

    // The steps of one layout, in the order the panel calls them.
    // The range, from the series drawn against the axis when it is automatic.
    virtual void ComputeAutoRange() = 0;
    // The pixel positions of the two ends, from the current plot area.
    virtual void UpdatePixelSpan() = 0;
    // Takes the room the axis needs from `rect` (a copy of the plot area); `shrink` is false for
    // custom axes, which only note where they go.
    virtual void ReserveSpace(TRect &rect, bool shrink) = 0;
    // Widens the range so that values at its ends lie `startPixels` inside the start of the axis
    // (left, top) and `endPixels` inside its end (right, bottom).
    virtual void ApplySeriesMargins(int startPixels, int endPixels) = 0;
    // Draws the axis; `placeLine` puts its line on the plot area's edge first.
    virtual void DrawAxis(bool placeLine) = 0;
};

} // namespace kyr
