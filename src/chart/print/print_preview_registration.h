#pragma once

class QWidget;

namespace kyr {

class TCustomChart;

// Opens the print preview on the chart modally; the chart repaints afterwards.
void OpenPrintPreview(QWidget *parent, TCustomChart &chart);

// Gives the chart editor its "Print" page and enables "Print &Preview..." on its "General" page.
// The program calls it once at start.
void RegisterPrintPreview();

} // namespace kyr
