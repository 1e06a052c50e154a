#pragma once

namespace kyr {

// Text that reads left to right or upside down: one line high across a horizontal axis.
inline bool IsUprightAngle(int angle)
{
    return angle == 0 || angle == 180;
}

// Text that reads upwards or downwards: one line high across a vertical axis.
inline bool IsSidewaysAngle(int angle)
{
    return angle == 90 || angle == 270;
}

} // namespace kyr
