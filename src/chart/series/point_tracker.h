#pragma once

namespace kyr {

class TChartSeries;

// Follows one point of a series while points come, go and move: Point() is where that point is
// now, or -1 once it was deleted, the series was cleared or the series is gone. Whoever holds on
// to a point across changes it does not make (an editor while the program keeps adding readings)
// keeps a tracker instead of an index.
//
// A tracker registers with its series while it follows a point there; the series moves it along
// with every change of its points, batched or not, and costs nothing while none is registered.
class TPointTracker
{
public:
    TPointTracker() = default;
    TPointTracker(TChartSeries &series, int point);
    ~TPointTracker();
    TPointTracker(const TPointTracker &) = delete;
    TPointTracker &operator=(const TPointTracker &) = delete;

    // Follows `point` of `series` from now on; a null series or a point outside the series
    // follows nothing.
    void Follow(TChartSeries *series, int point);
    void Release() { Follow(nullptr, -1); }

    // The series stays known after its point is lost, until the series is destroyed.
    TChartSeries *Series() const { return m_series; }
    int Point() const { return m_point; }

private:
    friend class TChartSeries;

    void PointInserted(int index);
    void PointDeleted(int index);
    // One point left `from` and came back at `to`, the others closing and opening the gap.
    void PointMoved(int from, int to);
    void PointsSwapped(int a, int b);
    void PointsCleared() { m_point = -1; }
    void SeriesDestroyed();

    TChartSeries *m_series = nullptr;
    int m_point = -1;
};

} // namespace kyr
