#pragma once

#include <QPoint>

namespace kyr {

// Whether a pixel lies on the line between two pixels: within the segment's extent on both
// axes and off the line by less than one step of its longer axis (the cross product compared
// with the longer of the two spans).
bool PointOnSegment(QPoint point, QPoint from, QPoint to);

} // namespace kyr
