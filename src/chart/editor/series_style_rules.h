#pragma once

#include "chart/series/custom_chart_series.h"

namespace kyr {

// What the style bits of a series allow the editor to do with it.
enum TSeriesStyleBit {
    ssbLocked = 1 << 0, // no delete, no clone, no data-source page, no "Persistent" box
    ssbNoChangeType = 1 << 1,
    ssbNoDelete = 1 << 2,
    ssbNoClone = 1 << 3,
    ssbPersistent = 1 << 4,
    ssbNoDataSource = 1 << 5,
};

inline bool StyleHas(const TCustomChartSeries &series, int bits)
{
    return (series.StyleBits() & bits) != 0;
}

inline bool StyleAllowsDelete(const TCustomChartSeries &series)
{
    return !StyleHas(series, ssbLocked | ssbNoDelete);
}

inline bool StyleAllowsClone(const TCustomChartSeries &series)
{
    return !StyleHas(series, ssbLocked | ssbNoClone);
}

inline bool StyleAllowsChangeType(const TCustomChartSeries &series)
{
    return !StyleHas(series, ssbNoChangeType);
}

inline bool StyleShowsDataSource(const TCustomChartSeries &series)
{
    return !StyleHas(series, ssbLocked | ssbNoDataSource);
}

inline bool StyleShowsPersistent(const TCustomChartSeries &series)
{
    return !StyleHas(series, ssbLocked);
}

} // namespace kyr
