/*
 * Registers the editor's series pages by tab, then the standard Format forms, so one call sets up
 * both the pages and the forms the Series page looks up.
 */
#include "chart/editor/series_editor_pages.h"

#include "chart/editor/editor_page_registry.h"
#include "chart/editor/series_data_page.h"
#include "chart/editor/series_editor_forms.h"
#include "chart/editor/series_form.h"
#include "chart/editor/series_list_page.h"

namespace kyr {

void RegisterSeriesEditorPages()
{
    RegisterEditorPage(cetMain, [](TChartEditForm &form, TCustomChart &chart) -> QWidget * {
        return new TSeriesListPage(form, chart);
    });
    RegisterEditorPage(cetAllSeries, [](TChartEditForm &form, TCustomChart &chart) -> QWidget * {
        return new TFormChartSeries(form, chart);
    });
    // The Data page needs only the chart, and is created without a parent.
    RegisterEditorPage(cetSeriesData, [](TChartEditForm & /*form*/, TCustomChart &chart) -> QWidget * {
        return new TSeriesDataPage(chart);
    });
    RegisterStandardSeriesEditorForms();
}

} // namespace kyr
