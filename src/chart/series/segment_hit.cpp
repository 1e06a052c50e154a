/*
 * Tests whether a clicked pixel lies on a drawn segment, in 64-bit integer arithmetic.
 */
#include "chart/series/segment_hit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kyr {

bool PointOnSegment(QPoint point, QPoint from, QPoint to)
{
    const bool withinX = point.x() >= std::min(from.x(), to.x()) && point.x() <= std::max(from.x(), to.x());
    const bool withinY = point.y() >= std::min(from.y(), to.y()) && point.y() <= std::max(from.y(), to.y());
    if (!withinX || !withinY)
        return false;
    // 64 bits: pixel positions reach 2^26 in both directions.
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    const std::int64_t cross = (std::int64_t(point.x()) - from.x()) * dy - (std::int64_t(point.y()) - from.y()) * dx;
    // From (0,0) to (10,5): (4,2) gives cross 20 - 20 = 0, a hit. (4,3) gives 20 - 30 = -10, and
    // 10 < 10 fails, a miss.
    return std::llabs(cross) < std::max(std::llabs(dx), std::llabs(dy));
}

} // namespace kyr
