#pragma once

#include "chart/series/chart_values.h"
#include "chart/series/series_enums.h"
#include "chart/series/value_list_stats.h"

#include <QObject>
#include <QString>

namespace kyr {

class TValueListOwner;

// One column of a series' data: the values in point order, an optional sort order that
// decides where new points go, and lazily kept statistics.
//
// A list made with an owner belongs to the owner's TChartValueLists and must not be
// deleted directly; a list without owner belongs to whoever made it.
// Index arguments are not checked: the series checks them.
class TChartValueList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DateTime READ DateTime WRITE SetDateTime)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(kyr::series_enums::TChartListOrder Order READ Order WRITE SetOrder)
    Q_PROPERTY(QString ValueSource READ ValueSource WRITE SetValueSource)

public:
    TChartValueList(TValueListOwner *owner, const QString &name);

    TValueListOwner *Owner() const { return m_owner; }

    bool DateTime() const { return m_dateTime; }
    void SetDateTime(bool dateTime);
    QString Name() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }
    TChartListOrder Order() const { return m_order; }
    // Existing items keep their places; only later insertions follow the new order.
    void SetOrder(TChartListOrder order);
    QString ValueSource() const { return m_valueSource; }
    void SetValueSource(const QString &valueSource);
    // Copies Order, DateTime and ValueSource (not the name, not the items).
    void CopySettings(const TChartValueList &other);

    // The value a series stages between its before-add event and the insertion.
    double PendingValue() const { return m_pendingValue; }
    void SetPendingValue(double value) { m_pendingValue = value; }

    int Count() const { return m_items.Count(); }
    int Capacity() const { return m_items.Capacity(); }
    double Value(int index) const { return m_items[index]; }
    double FirstItem() const { return m_items[0]; }
    double LastItem() const { return m_items[Count() - 1]; }
    // First index holding exactly this value, or -1.
    int IndexOfValue(double value) const;

    // Inserts where Order puts the value: after every item it does not precede, searching
    // from the end, so values in order cost one comparison and equal values keep their
    // arrival order. Returns the index used.
    int InsertOrdered(double value);
    void InsertAt(int index, double value);
    void RemoveAt(int index);
    // Empties the list and releases its storage.
    void Reset();

    double Lowest() const;
    double Highest() const;
    double Sum() const;
    double AbsSum() const;
    double Spread() const { return Highest() - Lowest(); }

    // Sets item i to i.
    void Renumber();
    // -1, 0 or 1 as item a comes before, with or after item b in Order.
    int CompareItems(int a, int b) const;
    void SwapItems(int a, int b);
    // Sorts the owner's points by this list (no-op for loNone). Not stable.
    void SortItems();

private:
    int InsertionIndex(double value) const;
    bool InOrder(double before, double after) const;
    bool HeldInOrderAround(int index) const;
    bool HeldInOrder() const;
    void QuickSort(int left, int right);
    void SwapPoints(int a, int b);

    TValueListOwner *m_owner;
    QString m_name;
    QString m_valueSource;
    bool m_dateTime = false;
    TChartListOrder m_order = loNone;
    double m_pendingValue = 0;
    TChartValues m_items;
    TValueListStats m_stats;
    // The items really follow Order (tracked only while Order is not loNone); the
    // extremes are then simply the two ends of the list.
    bool m_heldInOrder = false;
};

} // namespace kyr
