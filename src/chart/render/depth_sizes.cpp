#include "chart/render/depth_sizes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kyr {
namespace {

// The slope of the oblique projection; a near-vertical angle counts as 45 degrees, as the canvas
// projects it.
double OrthoSlope(int orthoAngle)
{
    const double radians = orthoAngle * std::numbers::pi / 180.0;
    return std::cos(radians) < 0.01 ? 1.0 : std::tan(radians);
}

} // namespace

TDepthSizes ComputeDepthSizes(int plotWidth, int percent, const TDepthView &view, int depthSlots)
{
    long depth = std::lround(plotWidth * percent * 0.001);
    double slope = 1.0;
    if (!view.Orthogonal) {
        depth *= 2;
    } else {
        slope = OrthoSlope(view.OrthoAngle);
        if (slope > 1.0)
            depth = std::lround(depth / slope);
    }
    const int vertOffset = int(std::lround(slope * depth));
    const int slotCount = std::max(1, depthSlots);
    return {int(depth), vertOffset, slotCount * int(depth), slotCount * vertOffset};
}

} // namespace kyr
