#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace kyr {

// The choice of printers the print preview offers: the installed printers, and always, last,
// printing to a PDF file, so that a machine without a printer can still print.
inline const QString PdfFileChoice = QStringLiteral("Print to PDF file");

QStringList PrinterChoices();
// The system's default printer, or the PDF file when there is none.
QString DefaultPrinterChoice();
// Points `printer` at the chosen printer (or at PDF output, its file name still to be given).
void SelectPrinter(QPrinter &printer, const QString &choice);

} // namespace kyr
