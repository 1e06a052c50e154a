// Printing the chart the way the preview shows it.
#include "chart/print/chart_preview_panel.h"

#include "chart/series/chart_exception.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace kyr {

void TChartPreviewPanel::Print(QPrinter &printer)
{
    if (!m_panel)
        return;
    // ppoDefault leaves the printer's orientation as it is.
    if (m_orientation != ppoDefault)
        printer.setPageOrientation(m_orientation == ppoPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setDocName(m_title.isEmpty() ? m_panel->objectName() : m_title);
    QPainter painter;
    // If begin fails, no job has started, so nothing is aborted before the throw.
    if (!painter.begin(&printer))
        throw ChartException(QStringLiteral("The printer could not start the print job"));
    try {
        const TRect rect = m_panel->ComputePrintRect(printer);
        if (m_asBitmap)
            painter.drawImage(rect.ToQRect(), m_panel->RenderToBitmap(clWhite, m_panel->GetPanelRect()));
        else
            m_panel->DrawToScaledCanvas(painter, rect);
    } catch (...) {
        // On a failure the job is aborted, and the painter is ended only while the printer still
        // reports Active; the exception then passes on.
        printer.abort();
        if (printer.printerState() == QPrinter::Active)
            painter.end();
        throw;
    }
    painter.end();
}

} // namespace kyr
