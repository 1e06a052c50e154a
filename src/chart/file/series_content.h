#pragma once

#include <cstdint>

namespace kyr {

class TChartSeries;

// What a series' points carry beyond their Y values, as written in front of a point block of the
// native chart file and used by the data writers to choose their columns.
enum TSeriesContentFlag : std::uint8_t {
    scXValues = 0x1, // X values other than 0, 1, 2 ...
    scColors = 0x2, // point colours other than the series' own
    scLabels = 0x4, // point labels
    scMarkPositions = 0x8, // marks placed by the user
};

// Only this many points are looked at for X values and colours, and this many labels: a day of
// points costs the same scan as a short series.
inline constexpr int ContentScanPoints = 10001;
inline constexpr int ContentScanLabels = 101;

// The content flags of a series.
std::uint8_t SeriesContentFlags(const TChartSeries &series);

} // namespace kyr
