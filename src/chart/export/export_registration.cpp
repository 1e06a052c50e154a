/*
 * Fills the export format list once per process and hooks the export form into the chart editor.
 */
#include "chart/export/export_registration.h"

#include "chart/editor/editor_page_registry.h"
#include "chart/export/bmp_export_format.h"
#include "chart/export/chart_export_form.h"
#include "chart/export/emf_export_format.h"
#include "chart/render/chart.h"

namespace kyr {

void RegisterChartExport()
{
    // The function-local static runs the lambda only on the first call, so repeated calls add no
    // duplicate formats; this order sets the order and filter indexes of every form's formats.
    static const bool registered = [] {
        TChartExportFormats::Register([] { return std::make_unique<TBMPExportFormat>(); });
        TChartExportFormats::Register([] { return std::make_unique<TPNGExportFormat>(); });
        TChartExportFormats::Register([] { return std::make_unique<TEMFExportFormat>(); });
        return true;
    }();
    (void)registered;
    // Runs on each call; each page gets a new form placed as an editor page, with a null chart
    // when the edited chart is not a TChart.
    RegisterEditorPage(cetExport, [](TChartEditForm &, TCustomChart &chart) -> QWidget * {
        return new TChartExportForm(qobject_cast<TChart *>(&chart), TExportFormPlacement::EditorPage);
    });
}

} // namespace kyr
