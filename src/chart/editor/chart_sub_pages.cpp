/*
 * Maps each chart editor tab to a factory that builds that tab's sub-page for a chart. Every
 * factory ignores the edit form and creates the page widget without a parent. A tab not listed in
 * the switch gets an empty factory.
 */
#include "chart/editor/chart_sub_pages.h"

#include "chart/editor/chart_3d_page.h"
#include "chart/editor/chart_axis_page.h"
#include "chart/editor/chart_general_page.h"
#include "chart/editor/chart_legend_page.h"
#include "chart/editor/chart_paging_page.h"
#include "chart/editor/chart_panel_page.h"
#include "chart/editor/chart_titles_page.h"
#include "chart/editor/chart_walls_page.h"

namespace kyr {

namespace {

template <typename Page>
TEditorPageFactory Factory()
{
    // Page needs a constructor that takes only the chart.
    return [](TChartEditForm & /*form*/, TCustomChart &chart) -> QWidget * { return new Page(chart); };
}

} // namespace

TEditorPageFactory ChartSubPageFactory(TChartEditorTab tab)
{
    switch (tab) {
    case cetGeneral:
        return Factory<TChartGeneralPage>();
    case cetAxis:
        return Factory<TChartAxisPage>();
    case cetTitles:
        return Factory<TChartTitlesPage>();
    case cetLegend:
        return Factory<TChartLegendPage>();
    case cetPanel:
        return Factory<TChartPanelPage>();
    case cetPaging:
        return Factory<TChartPagingPage>();
    case cetWalls:
        return Factory<TChartWallsPage>();
    case cet3D:
        return Factory<TChart3DPage>();
    default:
        // An empty std::function, which callers can test before calling.
        return {};
    }
}

} // namespace kyr
