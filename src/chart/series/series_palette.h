#pragma once

#include "chart/canvas/color.h"

#include <array>

namespace kyr {

class TSeriesChart;

// The colours given to series (and to points of series that colour each point), in order.
inline constexpr std::array<TColor, 20> DefaultSeriesColors = {
    clRed,  clGreen, clYellow, clBlue,   clWhite, clGray,  clFuchsia,    clTeal,    clNavy,  clMaroon,
    clLime, clOlive, clPurple, clSilver, clAqua,  clBlack, clMoneyGreen, clSkyBlue, clCream, clMedGray,
};

// Entry index mod 20.
TColor DefaultSeriesColor(int index);

// False when a series of the chart already has the colour, or, when checking the
// background, when it is the panel or back wall colour.
bool IsSeriesColorFree(const TSeriesChart &chart, TColor color, bool checkBackground);

// The first palette colour that is free; red when none of them is.
TColor NextFreeSeriesColor(const TSeriesChart &chart, bool checkBackground);

} // namespace kyr
