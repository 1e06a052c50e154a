#pragma once

namespace kyr {

// Four percentages kept free around a rectangle: left and right of its width, top and bottom of
// its height.
struct TChartMargins
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend constexpr bool operator==(const TChartMargins &, const TChartMargins &) = default;
};

} // namespace kyr
