/*
 * Keeps the cached figures of a value list current wherever an update matches a fresh pass in
 * index order, and otherwise marks them stale so that the next getter calls Recompute. Copy counts
 * of the lowest and highest let a removal keep the extremes until the last copy goes. The getters
 * are const, but they refill the mutable cache when they need to.
 */
#include "chart/series/value_list_stats.h"

#include "chart/series/chart_values.h"

#include <cmath>

namespace kyr {

void TValueListStats::ItemAdded(const TChartValues &items, int index)
{
    const double value = items[index];
    // The first item starts every figure afresh, whatever state the cache was in.
    if (items.Count() == 1) {
        StartWith(value);
        return;
    }
    if (std::isnan(value) || m_holdsNaN)
        m_extremesValid = false; // with a NaN the pass depends on the item order
    if (m_extremesValid) {
        if (value < m_lowest) {
            m_lowest = value;
            m_lowestCopies = 1;
        } else if (value == m_lowest) {
            ++m_lowestCopies;
        }
        if (value > m_highest) {
            m_highest = value;
            m_highestCopies = 1;
        } else if (value == m_highest) {
            ++m_highestCopies;
        }
    }
    // Floating-point sums depend on the order of addition, so only an append matches the pass; an
    // insertion anywhere else leaves the sums stale.
    if (m_sumsValid && index == items.Count() - 1) {
        m_sum += value;
        m_absSum += std::fabs(value);
    } else {
        m_sumsValid = false;
    }
}

void TValueListStats::ItemRemoved(const TChartValues &items, double value)
{
    m_sumsValid = false;
    if (items.Count() == 0) {
        Recompute(items);
        return;
    }
    if (!m_extremesValid)
        return;
    // A removed NaN fails both comparisons, so the extremes are dropped.
    bool keeps = !m_holdsNaN && value >= m_lowest && value <= m_highest;
    // When one of two copies of the lowest is removed, the count goes from 2 to 1 and the lowest
    // stands; removing the only copy makes the cache stale.
    if (keeps && value == m_lowest)
        keeps = --m_lowestCopies > 0;
    if (keeps && value == m_highest)
        keeps = --m_highestCopies > 0;
    m_extremesValid = keeps;
}

void TValueListStats::ItemsReordered()
{
    m_sumsValid = false;
    if (m_holdsNaN)
        m_extremesValid = false;
}

double TValueListStats::Lowest(const TChartValues &items) const
{
    if (!m_extremesValid)
        Recompute(items);
    return m_lowest;
}

double TValueListStats::Highest(const TChartValues &items) const
{
    if (!m_extremesValid)
        Recompute(items);
    return m_highest;
}

double TValueListStats::Sum(const TChartValues &items) const
{
    if (!m_sumsValid)
        Recompute(items);
    return m_sum;
}

double TValueListStats::AbsSum(const TChartValues &items) const
{
    if (!m_sumsValid)
        Recompute(items);
    return m_absSum;
}

void TValueListStats::StartWith(double value) const
{
    m_lowest = m_highest = m_sum = value;
    m_absSum = std::fabs(value);
    m_lowestCopies = m_highestCopies = 1;
    m_holdsNaN = std::isnan(value);
    m_extremesValid = m_sumsValid = true;
}

void TValueListStats::Recompute(const TChartValues &items) const
{
    const int count = items.Count();
    // An empty list gives zero for every figure, and the cache counts as valid.
    if (count <= 0) {
        m_lowest = m_highest = m_sum = m_absSum = 0;
        m_lowestCopies = m_highestCopies = 0;
        m_holdsNaN = false;
        m_extremesValid = m_sumsValid = true;
        return;
    }
    StartWith(items[0]);
    for (int i = 1; i < count; ++i) {
        const double value = items[i];
        if (value < m_lowest) {
            m_lowest = value;
            m_lowestCopies = 1;
        } else if (value > m_highest) {
            m_highest = value;
            m_highestCopies = 1;
        } else {
            m_lowestCopies += value == m_lowest;
            m_highestCopies += value == m_highest;
            // A NaN fails both comparisons and lands in this branch, where it is flagged.
            m_holdsNaN |= std::isnan(value);
        }
        m_sum += value;
        m_absSum += std::fabs(value);
    }
}

} // namespace kyr
