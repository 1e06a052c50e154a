/*
 * Connects the print preview to the chart in two ways: as a modal dialog over a parent window, and
 * as a page that the chart editor builds on demand through its page registry.
 */
#include "chart/print/print_preview_registration.h"

#include "chart/print/chart_preview.h"

#include "chart/editor/editor_page_registry.h"
#include "chart/render/custom_chart.h"

namespace kyr {

void OpenPrintPreview(QWidget *parent, TCustomChart &chart)
{
    {
        // The inner block destroys the preview before the chart is asked to repaint, so the
        // repaint comes only after the dialog is gone.
        TChartPreview preview(parent);
        preview.SetChart(&chart);
        preview.exec();
    }
    chart.RequestRepaint();
}

void RegisterPrintPreview()
{
    RegisterEditorPage(cetPrintPreview, [](TChartEditForm &, TCustomChart &chart) -> QWidget * {
        auto *page = new TChartPreview(nullptr, TChartPreview::TPreviewEmbedding::EditorPage);
        page->SetChart(&chart);
        return page;
    });
    SetPrintPreviewOpener(OpenPrintPreview);
}

} // namespace kyr
