/*
 * Offers the printer names Qt reports plus the PDF choice, and turns a chosen name back into a
 * QPrinter setting.
 */
#include "chart/print/printer_choice.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kyr {

QStringList PrinterChoices()
{
    QStringList choices = QPrinterInfo::availablePrinterNames();
    choices.append(PdfFileChoice);
    return choices;
}

QString DefaultPrinterChoice()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfFileChoice : name;
}

void SelectPrinter(QPrinter &printer, const QString &choice)
{
    if (choice == PdfFileChoice) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    // The native format is set again, so a printer earlier switched to PDF output prints to a
    // device once more.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(choice);
}

} // namespace kyr
