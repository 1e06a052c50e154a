#pragma once

namespace kyr {

// How deep a 3D chart is drawn: the depth of one series slot, the vertical offset that depth
// makes on screen, and both for all slots together. All 0 in a flat chart.
struct TDepthSizes
{
    int SeriesDepth = 0;
    int SeriesVertOffset = 0;
    int TotalDepth = 0;
    int TotalVertOffset = 0;

    friend constexpr bool operator==(const TDepthSizes &, const TDepthSizes &) = default;
};

struct TDepthView
{
    bool Orthogonal = true;
    int OrthoAngle = 45; // degrees
};

// The sizes for a plot `plotWidth` pixels wide, a depth effect of `percent` (1..100) and
// `depthSlots` series slots (at least one counts).
TDepthSizes ComputeDepthSizes(int plotWidth, int percent, const TDepthView &view, int depthSlots);

} // namespace kyr
