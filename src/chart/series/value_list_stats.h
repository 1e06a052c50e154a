#pragma once

namespace kyr {

class TChartValues;

// Cached lowest, highest, sum and sum of magnitudes of a value list.
//
// The reference is a full pass in index order: the first item starts every figure, then
// each following item may lower the lowest or else raise the highest, and is added to
// both sums. The cache follows the list's changes wherever it can stay equal to that
// pass, and otherwise goes stale until the next read:
// - an item added at the end updates every figure exactly as the pass would;
// - an item added elsewhere updates the extremes, but the sums would round differently;
// - removing an item keeps the extremes unless it was the last copy of one of them;
// - once a NaN is held, the extremes depend on where it sits, so every change rescans.
class TValueListStats
{
public:
    void ItemAdded(const TChartValues &items, int index);
    // 'value' is the removed item; 'items' is the list after the removal.
    void ItemRemoved(const TChartValues &items, double value);
    // Same items in another order: the sums may round differently, and with a NaN held
    // the extremes may change too.
    void ItemsReordered();
    void Invalidate() { m_extremesValid = m_sumsValid = false; }

    double Lowest(const TChartValues &items) const;
    double Highest(const TChartValues &items) const;
    double Sum(const TChartValues &items) const;
    double AbsSum(const TChartValues &items) const;

private:
    void Recompute(const TChartValues &items) const;
    void StartWith(double value) const;

    mutable bool m_extremesValid = true;
    mutable bool m_sumsValid = true;
    mutable bool m_holdsNaN = false;
    mutable double m_lowest = 0;
    mutable double m_highest = 0;
    mutable int m_lowestCopies = 0;
    mutable int m_highestCopies = 0;
    mutable double m_sum = 0;
    mutable double m_absSum = 0;
};

} // namespace kyr
