/*
 * Prints chart pages one sheet each. It sets the chart to each page in turn and draws it scaled
 * into the printer's page rectangle. Afterwards the page shown before is set again, whether the
 * job ends normally or through an exception.
 */
#include "chart/render/custom_axis_panel.h"

#include "chart/series/chart_exception.h"

#include <QPainter>
#include <QPrinter>

namespace kyr {

void TCustomAxisPanel::PrintPages(int firstPage, int lastPage)
{
    QPrinter printer(QPrinter::HighResolution);
    PrintPages(printer, firstPage, lastPage);
}

void TCustomAxisPanel::PrintPages(QPrinter &printer, int firstPage, int lastPage)
{
    if (!objectName().isEmpty())
        printer.setDocName(objectName());
    QPainter painter;
    if (!painter.begin(&printer))
        throw ChartException(QStringLiteral("The printer could not start the print job"));
    // A 0 means the last page. For example, with 4 pages, PrintPages(printer, 2) prints pages 2
    // through 4.
    const int last = lastPage == 0 ? PageCount() : lastPage;
    const int first = firstPage == 0 ? 1 : firstPage;
    const int shownPage = m_page;
    try {
        const TRect pageRect = ComputePrintRect(printer);
        for (int page = first; page <= last; ++page) {
            SetPage(page);
            DrawToScaledCanvas(painter, pageRect);
            if (page != last)
                printer.newPage();
        }
    } catch (...) {
        // On failure the shown page is restored and the job aborted before the exception is passed
        // on.
        SetPage(shownPage);
        printer.abort();
        if (printer.printerState() == QPrinter::Active)
            painter.end();
        throw;
    }
    SetPage(shownPage);
    painter.end();
}

} // namespace kyr
