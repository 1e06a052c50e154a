/*
 * Keeps one point index of a series current: the series calls the private hooks on each change of
 * its points, and they shift m_point to match.
 */
#include "chart/series/point_tracker.h"

#include "chart/series/chart_series.h"

#include <algorithm>

namespace kyr {

TPointTracker::TPointTracker(TChartSeries &series, int point)
{
    Follow(&series, point);
}

TPointTracker::~TPointTracker()
{
    Release();
}

void TPointTracker::Follow(TChartSeries *series, int point)
{
    // Invalid input becomes following nothing, which also unregisters the tracker from its old
    // series.
    if (!series || point < 0 || point >= series->PointCount()) {
        series = nullptr;
        point = -1;
    }
    // Registration changes only when the series does, so following another point of the same
    // series adds no duplicate entry.
    if (series != m_series) {
        if (m_series)
            std::erase(m_series->m_trackers, this);
        if (series)
            series->m_trackers.push_back(this);
    }
    m_series = series;
    m_point = point;
}

void TPointTracker::PointInserted(int index)
{
    // An insert at or before the point shifts it up: point 4 with an insert at 4 becomes 5.
    if (m_point >= index)
        ++m_point;
}

void TPointTracker::PointDeleted(int index)
{
    if (m_point == index)
        m_point = -1;
    else if (m_point > index)
        --m_point;
}

void TPointTracker::PointMoved(int from, int to)
{
    if (m_point == from) {
        m_point = to;
    } else {
        // Another point moved, so this is a delete then an insert: point 3 with a move from 1 to 5
        // becomes 2, then stays 2.
        PointDeleted(from);
        PointInserted(to);
    }
}

void TPointTracker::PointsSwapped(int a, int b)
{
    if (m_point == a)
        m_point = b;
    else if (m_point == b)
        m_point = a;
}

void TPointTracker::SeriesDestroyed()
{
    m_series = nullptr;
    m_point = -1;
}

} // namespace kyr
