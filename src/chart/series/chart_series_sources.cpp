/*
 * Links a series to the source series its points come from and passes source changes on to the
 * series that depend on it. Each link is kept twice: in this series' m_dataSources and in the
 * source's m_dependentSeries, and every add, remove and replace updates both sides.
 * CheckDataSource requires a parent chart, a TChartSeries source and no circular dependence.
 * CopyAllPointsFromSources rebuilds the series inside a batch, either through m_function or by
 * copying each source's points in order. NotifyDependents decides, from the change kind and each
 * dependent's m_dependentRecalc flags, whether a dependent copies one point, deletes one, or
 * rebuilds.
 */
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {

// The default reaction to one new source point is a full recalculation of the target.
void TSeriesFunction::SourcePointAdded(TChartSeries &target, const QList<TChartSeries *> &, const TChartSeries &, int)
{
    target.CopyAllPointsFromSources();
}

QObject *TChartSeries::DataSource() const
{
    return m_dataSources.isEmpty() ? nullptr : m_dataSources.first();
}

void TChartSeries::SetDataSource(QObject *source)
{
    // Setting the same single source again is a no-op, which avoids a needless full recopy.
    if (source && m_dataSources.size() == 1 && m_dataSources.first() == source)
        return;
    if (source)
        CheckDataSource(source);
    DropDataSourceLinks();
    if (source)
        AddDataSource(source);
}

void TChartSeries::AddDataSource(QObject *source)
{
    if (!source)
        return;
    CheckDataSource(source);
    // This cast holds because CheckDataSource has already thrown unless qobject_cast found a
    // TChartSeries.
    auto *series = static_cast<TChartSeries *>(source);
    if (m_dataSources.contains(series))
        return;
    m_dataSources.append(series);
    series->m_dependentSeries.append(this);
    // Each added source triggers a rebuild from all sources, not only from the new one.
    RefreshFromDataSource();
}

void TChartSeries::RemoveDataSource(TChartSeries *source)
{
    // Removing a source only unlinks it; points already copied from it stay until the next
    // rebuild.
    if (!source || !m_dataSources.removeOne(source))
        return;
    source->m_dependentSeries.removeAll(this);
}

void TChartSeries::ReplaceDataSource(TChartSeries &source, TChartSeries &replacement)
{
    const qsizetype place = m_dataSources.indexOf(&source);
    // A replacement that is already a source is refused, so no source appears twice in the list.
    if (place < 0 || m_dataSources.contains(&replacement))
        return;
    m_dataSources[place] = &replacement;
    source.m_dependentSeries.removeAll(this);
    replacement.m_dependentSeries.append(this);
}

void TChartSeries::CheckDataSource(QObject *source) const
{
    if (!ParentChart())
        throw ChartException(QStringLiteral("No ParentChart to validate DataSource"));
    const auto *series = qobject_cast<const TChartSeries *>(source);
    if (!series)
        throw ChartException(QStringLiteral("No valid DataSource: %1").arg(source->objectName()));
    // DependsOn follows sources recursively. If A takes points from B and B from C, then C may not
    // take A, because A depends on C.
    if (series == this || series->DependsOn(*this))
        throw ChartException(QStringLiteral("Circular Series dependences are not allowed"));
}

bool TChartSeries::DependsOn(const TChartSeries &other) const
{
    for (const TChartSeries *source : m_dataSources) {
        if (source == &other || source->DependsOn(other))
            return true;
    }
    return false;
}

void TChartSeries::DropDataSourceLinks()
{
    for (TChartSeries *source : std::as_const(m_dataSources))
        source->m_dependentSeries.removeAll(this);
    m_dataSources.clear();
}

void TChartSeries::SetSeriesFunction(std::unique_ptr<TSeriesFunction> function)
{
    m_function = std::move(function);
    RefreshFromDataSource();
}

void TChartSeries::RefreshFromDataSource()
{
    if (!m_dataSources.isEmpty())
        CopyAllPointsFromSources();
}

int TChartSeries::CopyPointValues(const TChartSeries &source, int index)
{
    double x = source.XValue(index);
    double y = source.YValue(index);
    // When the two series disagree on which axis is main, X and Y are swapped so that the source's
    // main value stays main here.
    if (source.m_yIsMain != m_yIsMain)
        std::swap(x, y);
    for (int i = 2; i < m_valueLists.Count(); ++i) {
        TChartValueList &extra = *m_valueLists.At(i);
        const TChartValueList *same = source.ExtraValueList(extra.Name());
        // Extra lists are matched to the source's by name; without a match DefaultExtraValue
        // derives the value from the list index and the point's X and Y.
        extra.SetPendingValue(same ? same->Value(index) : DefaultExtraValue(i, x, y));
    }
    return InsertValues(x, y);
}

int TChartSeries::CopyPoint(const TChartSeries &source, int index)
{
    const int added = CopyPointValues(source, index);
    // The source's own colour is copied only when its colour list reaches index; otherwise the
    // point gets clDefault.
    const TColor color = source.m_pointColors && index < static_cast<int>(source.m_pointColors->size())
        ? (*source.m_pointColors)[static_cast<std::size_t>(index)]
        : clDefault;
    InsertColorAndLabel(added, source.PointLabel(index), color);
    if (m_updateDepth == 0)
        PointAdded(added);
    return added;
}

void TChartSeries::CopyAllPointsFromSources()
{
    // Inside the batch, ClearPoints and each CopyPoint send nothing to dependents. EndBatch then
    // sends them a single Refresh.
    BeginBatch();
    ClearPoints();
    if (m_function) {
        m_function->Calculate(*this, m_dataSources);
    } else {
        for (const TChartSeries *source : std::as_const(m_dataSources)) {
            for (int i = 0; i < source->PointCount(); ++i)
                CopyPoint(*source, i);
        }
    }
    EndBatch();
}

void TChartSeries::NotifyDependents(Change change, int index)
{
    // While batched nothing is sent; EndBatch's Refresh covers every change made in the meantime.
    if (m_updateDepth > 0)
        return;
    // A dependent may drop its link while it is updated.
    const QList<TChartSeries *> dependents = m_dependentSeries;
    for (TChartSeries *dependent : dependents) {
        const TDependentRecalcs recalc = dependent->m_dependentRecalc;
        switch (change) {
        case Change::Clear:
            if (recalc & TDependentRecalc::OnClear)
                dependent->ClearPoints();
            break;
        case Change::Insert:
            if (!(recalc & TDependentRecalc::OnInsert))
                break;
            // Without a function the one point is copied, and CopyPoint places it in X order, not
            // necessarily at the source's index.
            if (dependent->m_function)
                dependent->m_function->SourcePointAdded(*dependent, dependent->m_dataSources, *this, index);
            else
                dependent->CopyPoint(*this, index);
            break;
        case Change::Delete:
            if (!(recalc & TDependentRecalc::OnDelete))
                break;
            // A calculated point depends on more than the one deleted.
            if (dependent->m_function)
                dependent->CopyAllPointsFromSources();
            else if (index < dependent->PointCount())
                dependent->DeletePoint(index);
            break;
        case Change::Modify:
            if (recalc & TDependentRecalc::OnModify)
                dependent->CopyAllPointsFromSources();
            break;
        case Change::Refresh:
            // Refresh ignores the recalc flags: every dependent rebuilds.
            dependent->CopyAllPointsFromSources();
            break;
        }
    }
}

} // namespace kyr
