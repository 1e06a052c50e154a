// Which element of a chart lies under a point.
#include "chart/render/custom_chart.h"

#include "chart/series/chart_series.h"
#include "chart/series/series_marks.h"

namespace kyr {
namespace {

// A series with its own click or double-click handler counts as clickable.
bool HasClickEvent(const TChartSeries &series)
{
    return series.OnClick || series.OnDblClick;
}

} // namespace

TChartElement TCustomChart::ElementAt(int x, int y, bool forClick) const
{
    using enum TChartElementKind;
    // The legend is tested first, so a legend item over the plot wins over any series beneath it.
    if (m_legend->Visible()) {
        const int item = m_legend->ItemAt(x, y);
        if (item != -1)
            return {.Kind = LegendItem, .Index = item};
    }

    const TChartSeriesList &seriesList = SeriesList();
    // Series are tested from the end of the list, so where several overlap the last one wins.
    for (int i = seriesList.Count() - 1; i >= 0; --i) {
        TChartSeries *series = seriesList.At(i);
        // Inactive series are always skipped. For a click, so is a series that has neither its own
        // handler nor the chart's OnClickSeries.
        if (!series->Active() || (forClick && !HasClickEvent(*series) && !OnClickSeries))
            continue;
        if (const int value = series->HitTest(x, y); value != -1)
            return {.Kind = SeriesValue, .Index = value, .Series = series};
        // Marks are tested only after the series' values miss, and only while the marks are
        // visible.
        if (series->Marks()->Visible()) {
            if (const int mark = series->MarkHitTest(x, y); mark != -1)
                return {.Kind = SeriesMark, .Index = mark, .Series = series};
        }
    }

    for (int i = 0; i < Axes().Count(); ++i) {
        TChartAxis &axis = Axes().At(i);
        if (axis.HitTest(x, y))
            return {.Kind = Axis, .Axis = &axis};
    }

    // Titles are tried in the order Title, SubTitle, Foot, SubFoot, and each pointer is
    // dereferenced, so none may be null.
    const std::array<std::pair<TChartTitle *, TChartElementKind>, 4> titles{
        {{m_title.get(), Title}, {m_subTitle.get(), SubTitle}, {m_foot.get(), Foot}, {m_subFoot.get(), SubFoot}}};
    for (const auto &[title, kind] : titles)
        if (title->TitleAt(x, y))
            return {.Kind = kind, .Title = title};

    // The plot background counts only while a series is active; otherwise the result is an element
    // of kind None.
    if (PlotArea().Contains(QPoint(x, y)) && seriesList.ActiveCount() > 0)
        return {.Kind = PlotBackground};
    return {};
}

} // namespace kyr
