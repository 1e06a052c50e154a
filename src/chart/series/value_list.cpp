/*
 * Holds one column of series values with an optional order, and keeps the cached statistics and
 * the m_heldInOrder flag in step with each change. Inserts, removals and swaps report to the stats
 * object, so most reads need no rescan. While the items are known to be in order, Lowest and
 * Highest simply read the list ends. Sorting swaps whole points through the owner, so that every
 * list of the series moves together.
 */
#include "chart/series/value_list.h"

#include "chart/series/value_list_owner.h"
#include "chart/series/value_lists.h"

namespace kyr {

TChartValueList::TChartValueList(TValueListOwner *owner, const QString &name) : m_owner(owner), m_name(name)
{
    // The owner's container takes ownership here and deletes the list with the rest.
    if (m_owner)
        m_owner->ValueLists().Adopt(this);
}

void TChartValueList::SetDateTime(bool dateTime)
{
    if (dateTime == m_dateTime)
        return;
    m_dateTime = dateTime;
    if (m_owner)
        m_owner->RequestRepaint();
}

void TChartValueList::SetOrder(TChartListOrder order)
{
    if (order == m_order)
        return;
    m_order = order;
    // The existing items were laid out under the old order, so a full scan decides the flag.
    m_heldInOrder = HeldInOrder();
}

void TChartValueList::SetValueSource(const QString &valueSource)
{
    if (valueSource == m_valueSource)
        return;
    m_valueSource = valueSource;
    if (m_owner)
        m_owner->RefreshFromDataSource();
}

void TChartValueList::CopySettings(const TChartValueList &other)
{
    SetOrder(other.Order());
    SetDateTime(other.DateTime());
    SetValueSource(other.ValueSource());
}

int TChartValueList::IndexOfValue(double value) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i] == value)
            return i;
    }
    return -1;
}

int TChartValueList::InsertOrdered(double value)
{
    const int index = InsertionIndex(value);
    InsertAt(index, value);
    return index;
}

int TChartValueList::InsertionIndex(double value) const
{
    const int count = Count();
    if (m_order == loNone || count == 0)
        return count;
    if (m_order == loAscending) {
        // A value not below the last item is appended: ascending 1, 3, 5 with value 5 gives index
        // 3.
        if (value >= LastItem())
            return count;
        int i = count - 1;
        // The loop walks back over the larger items: ascending 1, 3, 3, 5 with value 3 stops at
        // index 2 and returns 3, after the existing 3s.
        while (i >= 0 && m_items[i] > value)
            --i;
        return i + 1;
    }
    if (value <= LastItem())
        return count;
    int i = count - 1;
    while (i >= 0 && m_items[i] < value)
        --i;
    return i + 1;
}

void TChartValueList::InsertAt(int index, double value)
{
    m_items.Insert(index, value);
    m_stats.ItemAdded(m_items, index);
    // A local check around the new item is enough while the rest is known to be in order; once the
    // flag is false it stays false.
    if (m_heldInOrder)
        m_heldInOrder = HeldInOrderAround(index);
}

void TChartValueList::RemoveAt(int index)
{
    const double removed = m_items[index];
    m_items.Remove(index);
    // Removing an item cannot put the remaining items out of order, so the flag is left as it is.
    m_stats.ItemRemoved(m_items, removed);
}

void TChartValueList::Reset()
{
    m_items.Reset();
    m_stats.Invalidate();
    m_heldInOrder = m_order != loNone;
}

double TChartValueList::Lowest() const
{
    // Ascending order puts the lowest value first, and descending order puts it last.
    if (m_heldInOrder && Count() > 0)
        return m_order == loAscending ? FirstItem() : LastItem();
    return m_stats.Lowest(m_items);
}

double TChartValueList::Highest() const
{
    if (m_heldInOrder && Count() > 0)
        return m_order == loAscending ? LastItem() : FirstItem();
    return m_stats.Highest(m_items);
}

double TChartValueList::Sum() const
{
    return m_stats.Sum(m_items);
}

double TChartValueList::AbsSum() const
{
    return m_stats.AbsSum(m_items);
}

void TChartValueList::Renumber()
{
    for (int i = 0; i < Count(); ++i)
        m_items[i] = i;
    // The indexes are written past the stats object, so the cache is dropped; the order is checked
    // again because 0, 1, 2... fits ascending order only.
    m_stats.Invalidate();
    m_heldInOrder = HeldInOrder();
    if (m_owner)
        m_owner->ValuesModified();
}

int TChartValueList::CompareItems(int a, int b) const
{
    const double first = m_items[a];
    const double second = m_items[b];
    const int result = first < second ? -1 : (first > second ? 1 : 0);
    // Descending order negates the result, so QuickSort, which moves smaller results first, sorts
    // high to low.
    return m_order == loDescending ? -result : result;
}

void TChartValueList::SwapItems(int a, int b)
{
    m_items.Swap(a, b);
    m_stats.ItemsReordered();
    if (a != b)
        m_heldInOrder = false;
    if (m_owner)
        m_owner->ValuesModified();
}

void TChartValueList::SortItems()
{
    if (m_order == loNone)
        return;
    if (Count() > 1)
        QuickSort(0, Count() - 1);
    m_heldInOrder = HeldInOrder();
}

// Hoare partition around the middle item, following the pivot when it is swapped.
// Recurses into the shorter part and loops on the longer one, so the depth stays
// logarithmic whatever the data.
void TChartValueList::QuickSort(int left, int right)
{
    while (left < right) {
        int i = left;
        int j = right;
        int pivot = (left + right) / 2;
        do {
            while (CompareItems(i, pivot) < 0)
                ++i;
            while (CompareItems(pivot, j) < 0)
                --j;
            if (i <= j) {
                if (i != j)
                    SwapPoints(i, j);
                // The pivot is an index, so it follows its item across the swap; otherwise later
                // comparisons would use whatever item now sits at the old index.
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - left < right - i) {
            QuickSort(left, j);
            left = i;
        } else {
            QuickSort(i, right);
            right = j;
        }
    }
}

void TChartValueList::SwapPoints(int a, int b)
{
    // With an owner, the whole point moves in every list so the columns stay aligned; a list
    // without an owner swaps only its own items.
    if (m_owner)
        m_owner->SwapPoints(a, b);
    else
        SwapItems(a, b);
}

bool TChartValueList::InOrder(double before, double after) const
{
    return m_order == loAscending ? before <= after : before >= after;
}

bool TChartValueList::HeldInOrderAround(int index) const
{
    if (m_order == loNone)
        return false;
    const double value = m_items[index];
    return (index == 0 || InOrder(m_items[index - 1], value))
        && (index == Count() - 1 || InOrder(value, m_items[index + 1]));
}

bool TChartValueList::HeldInOrder() const
{
    if (m_order == loNone)
        return false;
    for (int i = 1; i < Count(); ++i) {
        if (!InOrder(m_items[i - 1], m_items[i]))
            return false;
    }
    return true;
}

} // namespace kyr
