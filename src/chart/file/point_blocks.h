#pragma once

#include "chart/series/series_marks.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace kyr {

class TBinaryInput;
class TBinaryOutput;
class TChartSeries;

// The points of one series as a chart file stores them after the component stream: the content
// flags, the count, then per point its X (flag 0), Y, colour (flag 1), label (flag 2, at most 255
// UTF-8 bytes), the extra values and its mark position (flag 3).
void WritePointBlock(TBinaryOutput &output, const TChartSeries &series);

struct TPointBlock
{
    std::uint8_t flags = 0;
    int count = 0;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<std::int32_t> colors;
    QStringList labels;
    // extras[list - 2][point]
    std::vector<std::vector<double>> extras;
    std::vector<TSeriesMarkPosition> marks;
};

// Reads a point block for a series with `extraLists` value lists beyond X and Y. Unknown flags, a
// negative count and a count the remaining bytes cannot hold raise EChartFileError.
TPointBlock ReadPointBlock(TBinaryInput &input, int extraLists);
// Replaces the series' points by the block's.
void ApplyPointBlock(TChartSeries &series, const TPointBlock &block);

} // namespace kyr
