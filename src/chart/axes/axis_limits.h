#pragma once

namespace kyr {

// The smallest step between two numeric labels.
inline constexpr double MinAxisStep = 1e-12;
// The smallest span SetRange leaves between Minimum and Maximum.
inline constexpr double MinAxisRange = 1e-10;
// Pixel positions of far-off values are clamped to +-MaxPixelPos so that they stay drawable.
inline constexpr int MaxPixelPos = 0x3FFFFFF;
// Pixels beside the axis line that still count as a click on the axis.
inline constexpr int AxisClickMargin = 3;
// Separates the lines of a label text.
inline constexpr char16_t LabelLineBreak = u'\r';

} // namespace kyr
