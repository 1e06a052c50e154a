/*
 * Works out a series' content flags from its points. X values count as its own unless they run 0
 * to count-1. Colours count unless each is clDefault or the series colour. Labels count when any
 * is non-empty, and marks count when any stored position is custom. The X, colour and label scans
 * stop after ContentScanPoints or ContentScanLabels points, so content past those points is not
 * seen.
 */
#include "chart/file/series_content.h"

#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

#include <algorithm>

namespace kyr {
namespace {

bool HasOwnXValues(const TChartSeries &series)
{
    const TChartValueList &x = *series.PositionValues();
    const int count = series.PointCount();
    if (count == 0)
        return false;
    // A quick test before the scan. Example: X values 0, 2, 2 for three points pass this test,
    // then fail the scan at i = 1.
    if (x.FirstItem() != 0 || x.LastItem() != count - 1)
        return true;
    const int scanned = std::min(count, ContentScanPoints);
    for (int i = 0; i < scanned; ++i)
        if (x.Value(i) != i)
            return true;
    return false;
}

bool HasOwnColors(const TChartSeries &series)
{
    // Without per-point colours nothing is scanned.
    if (!series.HasPointColors())
        return false;
    const int scanned = std::min(series.PointCount(), ContentScanPoints);
    for (int i = 0; i < scanned; ++i) {
        const TColor color = series.PointColor(i);
        if (color != clDefault && color != series.SeriesColor())
            return true;
    }
    return false;
}

bool HasLabels(const TChartSeries &series)
{
    const int scanned = std::min(series.PointCount(), ContentScanLabels);
    for (int i = 0; i < scanned; ++i)
        if (!series.PointLabel(i).isEmpty())
            return true;
    return false;
}

bool HasCustomMarkPositions(const TChartSeries &series)
{
    const TSeriesMarks &marks = *series.Marks();
    // Unlike the other tests, this one checks every stored position with no scan limit; null
    // entries are skipped.
    for (int i = 0; i < marks.PositionCount(); ++i) {
        const TSeriesMarkPosition *position = marks.Position(i);
        if (position && position->Custom)
            return true;
    }
    return false;
}

} // namespace

std::uint8_t SeriesContentFlags(const TChartSeries &series)
{
    std::uint8_t flags = 0;
    if (HasOwnXValues(series))
        flags |= scXValues;
    if (HasOwnColors(series))
        flags |= scColors;
    if (HasLabels(series))
        flags |= scLabels;
    if (HasCustomMarkPositions(series))
        flags |= scMarkPositions;
    return flags;
}

} // namespace kyr
