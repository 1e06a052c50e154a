/*
 * Adds, deletes, clears, reorders and reads the points of a series, and keeps its value lists,
 * per-point colours, labels, mark positions and point trackers lined up at the same index.
 * AddPoint first stages X and Y as pending values so that OnBeforeAdd can veto the point.
 * InsertValues then places the point in X order, InsertColorAndLabel fills the side lists, and
 * PointAdded fires OnAfterAdd, tells dependent series and repaints. While m_updateDepth is above
 * zero PointAdded is skipped, and EndBatch refreshes once when the outermost batch ends. The
 * colour list exists only once some point gets a non-default colour, and the label list only once
 * some label is non-empty.
 */
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series.h"
#include "chart/series/point_tracker.h"
#include "chart/series/series_marks.h"
#include "chart/series/series_palette.h"
#include "chart/series/value_list.h"

#include <utility>

namespace kyr {

int TChartSeries::PointCount() const
{
    return m_xValues->Count();
}

int TChartSeries::AddPoint(double x, double y, const QString &label, TColor color)
{
    m_xValues->SetPendingValue(x);
    m_yValues->SetPendingValue(y);
    // A veto returns -1 and inserts nothing; the staged pending values are left in place.
    if (OnBeforeAdd && !OnBeforeAdd(*this))
        return -1;
    const int index = InsertValues(x, y);
    InsertColorAndLabel(index, label, color);
    if (m_updateDepth == 0)
        PointAdded(index);
    return index;
}

int TChartSeries::AddSequential(double value, const QString &label, TColor color)
{
    // The current count becomes the new point's position, so with 3 points the new one sits at 3
    // on whichever axis is not the main one.
    const double position = PointCount();
    return m_yIsMain ? AddPoint(position, value, label, color) : AddPoint(value, position, label, color);
}

int TChartSeries::AddNullPoint(const QString &label)
{
    return AddSequential(0, label, clNone);
}

int TChartSeries::AddNullPointXY(double x, double y, const QString &label)
{
    return AddPoint(x, y, label, clNone);
}

// X decides the place; Y and the extra lists' staged values go to the same index.
int TChartSeries::InsertValues(double x, double y)
{
    const int index = m_xValues->InsertOrdered(x);
    m_yValues->InsertAt(index, y);
    // Lists from index 2 on are the extra ones; each takes the pending value staged for it
    // beforehand, as CopyPointValues does.
    for (int i = 2; i < m_valueLists.Count(); ++i) {
        TChartValueList *extra = m_valueLists.At(i);
        extra->InsertAt(index, extra->PendingValue());
    }
    // Trackers shift their indexes so they keep following the same points.
    MoveTrackers([index](TPointTracker &tracker) { tracker.PointInserted(index); });
    return index;
}

void TChartSeries::InsertColorAndLabel(int index, const QString &label, TColor color)
{
    if (m_pointColors) {
        m_pointColors->insert(m_pointColors->begin() + index, color);
    } else if (color != clDefault) {
        // PointCount already includes the new point, so the old points get clDefault and the
        // insert brings the list to full length: with 4 points after the add, 3 defaults plus the
        // new colour make 4.
        m_pointColors.emplace(static_cast<std::size_t>(PointCount() - 1), clDefault);
        m_pointColors->insert(m_pointColors->begin() + index, color);
    }
    // Labels are stored only once one is non-empty. The list may be shorter than the point count,
    // and PointLabel reads missing entries as empty; padding up to index keeps the insert position
    // valid.
    if (!label.isEmpty() || !m_pointLabels.isEmpty()) {
        while (m_pointLabels.size() < index)
            m_pointLabels.append(QString());
        m_pointLabels.insert(index, label);
    }
}

void TChartSeries::PointAdded(int index)
{
    if (OnAfterAdd)
        OnAfterAdd(*this, index);
    NotifyDependents(Change::Insert, index);
    if (Active())
        RequestRepaint();
}

void TChartSeries::DeletePoint(int index)
{
    // Throws ChartException with the valid range, e.g. "0 to 4" for five points.
    if (index < 0 || index >= PointCount()) {
        throw ChartException(
            QStringLiteral("Series Delete: ValueIndex %1 out of bounds (0 to %2).").arg(index).arg(PointCount() - 1));
    }
    for (const auto &list : m_valueLists)
        list->RemoveAt(index);
    // The colour and label lists can be shorter than the point count, so each is trimmed only when
    // it reaches index.
    if (m_pointColors && index < static_cast<int>(m_pointColors->size()))
        m_pointColors->erase(m_pointColors->begin() + index);
    if (index < m_pointLabels.size())
        m_pointLabels.removeAt(index);
    m_marks->RemovePosition(index);
    MoveTrackers([index](TPointTracker &tracker) { tracker.PointDeleted(index); });
    NotifyDependents(Change::Delete, index);
    if (Active())
        RequestRepaint();
}

// Empties every list and tracker without calling OnClearValues, notifying dependents or
// repainting; ClearPoints adds those steps.
void TChartSeries::ResetPoints()
{
    for (const auto &list : m_valueLists)
        list->Reset();
    m_pointColors.reset();
    m_pointLabels.clear();
    m_marks->ClearPositions();
    MoveTrackers([](TPointTracker &tracker) { tracker.PointsCleared(); });
}

void TChartSeries::ClearPoints()
{
    ResetPoints();
    if (OnClearValues)
        OnClearValues(*this);
    // Dependents whose recalc flags include OnClear clear themselves as well; the index is unused
    // for this change.
    NotifyDependents(Change::Clear, 0);
    if (Active())
        RequestRepaint();
}

double TChartSeries::XValue(int index) const
{
    return m_xValues->Value(index);
}

double TChartSeries::YValue(int index) const
{
    return m_yValues->Value(index);
}

double TChartSeries::MainValue(int index) const
{
    return MainValues()->Value(index);
}

double TChartSeries::HighestX() const
{
    return m_xValues->Highest();
}

double TChartSeries::LowestX() const
{
    return m_xValues->Lowest();
}

double TChartSeries::HighestY() const
{
    return m_yValues->Highest();
}

double TChartSeries::LowestY() const
{
    return m_yValues->Lowest();
}

TChartValueList *TChartSeries::ValueListByName(const QString &name) const
{
    TChartValueList *extra = ExtraValueList(name);
    // The name is matched case-insensitively against the extra lists only; with no match the Y
    // list is returned.
    return extra ? extra : m_yValues;
}

TChartValueList *TChartSeries::ExtraValueList(const QString &name) const
{
    for (int i = 2; i < m_valueLists.Count(); ++i) {
        if (m_valueLists.At(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return m_valueLists.At(i);
    }
    return nullptr;
}

TColor TChartSeries::PointColor(int index) const
{
    // Precedence: the point's own colour unless it is clDefault, then the palette colour for the
    // index when each point is coloured, else the series colour.
    if (m_pointColors && index >= 0 && index < static_cast<int>(m_pointColors->size())) {
        const TColor own = (*m_pointColors)[static_cast<std::size_t>(index)];
        if (own != clDefault)
            return own;
    }
    return m_colorEachPoint ? DefaultSeriesColor(index) : m_seriesColor;
}

void TChartSeries::SetPointColor(int index, TColor color)
{
    // Setting clDefault when no colour list exists changes nothing, so no list is allocated for
    // it.
    if (!m_pointColors && color == clDefault)
        return;
    if (!m_pointColors)
        m_pointColors.emplace(static_cast<std::size_t>(PointCount()), clDefault);
    // An index outside the list is ignored, but a repaint is still requested.
    if (index >= 0 && index < static_cast<int>(m_pointColors->size()))
        (*m_pointColors)[static_cast<std::size_t>(index)] = color;
    RequestRepaint();
}

QString TChartSeries::PointLabel(int index) const
{
    return index >= 0 && index < m_pointLabels.size() ? m_pointLabels.at(index) : QString();
}

void TChartSeries::SetPointLabel(int index, const QString &label)
{
    if (index < 0)
        return;
    // An empty label clears an existing entry without shrinking the list; past the end nothing is
    // stored.
    if (!label.isEmpty()) {
        while (m_pointLabels.size() <= index)
            m_pointLabels.append(QString());
        m_pointLabels[index] = label;
    } else if (index < m_pointLabels.size()) {
        m_pointLabels[index].clear();
    }
    RequestRepaint();
}

void TChartSeries::SwapPoints(int a, int b)
{
    for (const auto &list : m_valueLists)
        list->SwapItems(a, b);
    if (m_pointColors)
        std::swap((*m_pointColors)[static_cast<std::size_t>(a)], (*m_pointColors)[static_cast<std::size_t>(b)]);
    // Padding up to the larger index makes swapItemsAt valid when one side has no stored label
    // yet.
    if (!m_pointLabels.isEmpty()) {
        while (m_pointLabels.size() <= std::max(a, b))
            m_pointLabels.append(QString());
        m_pointLabels.swapItemsAt(a, b);
    }
    MoveTrackers([a, b](TPointTracker &tracker) { tracker.PointsSwapped(a, b); });
}

void TChartSeries::EndBatch()
{
    // An EndBatch at depth zero does nothing, and nested batches only count down; only the
    // outermost one notifies.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    // Refresh makes every dependent rebuild, whatever its recalc flags.
    NotifyDependents(Change::Refresh, 0);
    Broadcast(seDataRefreshed);
    // The points added meanwhile asked for no picture of their own.
    if (Active())
        RequestRepaint();
}

void TChartSeries::ValuesModified()
{
    // Dependents with OnModify rebuild all their points; the others keep what they have.
    NotifyDependents(Change::Modify, 0);
}

} // namespace kyr
