/*
 * Changes one value of a point and fills a series with generated sample points. In an unordered
 * list the value is replaced in place. In an ordered list the whole point leaves every list, along
 * with its colour, label and mark position, and returns where the new value belongs; trackers are
 * then told of the move. FillSampleValues clears and refills the series inside one batch.
 */
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series.h"
#include "chart/series/point_tracker.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QRandomGenerator>

#include <vector>

namespace kyr {

int TChartSeries::SetPointValue(TChartValueList &list, int index, double value)
{
    if (index < 0 || index >= PointCount()) {
        throw ChartException(
            QStringLiteral("Series Edit: ValueIndex %1 out of bounds (0 to %2).").arg(index).arg(PointCount() - 1));
    }
    int target = index;
    if (list.Order() == loNone) {
        // Removing and inserting at the same index keeps the point where it was.
        list.RemoveAt(index);
        list.InsertAt(index, value);
    } else {
        // The point leaves every list and comes back where the edited list's order puts it.
        std::vector<double> values;
        for (const auto &each : m_valueLists) {
            // Values are collected in list order, so values[i] goes back into m_valueLists.At(i).
            values.push_back(each->Value(index));
            each->RemoveAt(index);
        }
        const TColor color = m_pointColors ? (*m_pointColors)[static_cast<std::size_t>(index)] : clDefault;
        if (m_pointColors)
            m_pointColors->erase(m_pointColors->begin() + index);
        const QString label = PointLabel(index);
        if (index < m_pointLabels.size())
            m_pointLabels.removeAt(index);
        m_marks->RemovePosition(index);

        // The edited list alone chooses the new index. The other lists insert their saved values
        // at that same index.
        target = list.InsertOrdered(value);
        for (std::size_t i = 0; i < values.size(); ++i) {
            TChartValueList *each = m_valueLists.At(static_cast<int>(i));
            if (each != &list)
                each->InsertAt(target, values[i]);
        }
        InsertColorAndLabel(target, label, color);
        // Trackers following a point learn that it moved from index to target.
        MoveTrackers([index, target](TPointTracker &tracker) { tracker.PointMoved(index, target); });
    }
    ValuesModified();
    if (Active())
        RequestRepaint();
    return target;
}

void TChartSeries::FillSampleValues(int count)
{
    // A count of 0 is accepted and leaves the series empty.
    if (count < 0)
        throw ChartException(QStringLiteral("FillSampleValues NumValues must be > 0"));
    BeginBatch();
    ClearPoints();
    AddSampleValues(count);
    EndBatch();
}

// A random walk, one point per position.
void TChartSeries::AddSampleValues(int count)
{
    QRandomGenerator &random = *QRandomGenerator::global();
    // The walk starts in [0, 1000) and moves by a step in [-100, 100) each time.
    double value = random.bounded(1000.0);
    for (int i = 0; i < count; ++i) {
        AddSequential(value);
        value += random.bounded(200.0) - 100.0;
    }
}

} // namespace kyr
