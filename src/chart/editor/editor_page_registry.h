#pragma once

#include "chart/editor/chart_editor_enums.h"

#include <functional>

class QWidget;

namespace kyr {

class TChartEditForm;
class TCustomChart;

// Makes the form of one editor page for a chart; the dialog parents it into the page's tab.
using TEditorPageFactory = std::function<QWidget *(TChartEditForm &form, TCustomChart &chart)>;

// Pages that come with other parts of the program plug in here: the series list (cetMain), the
// "Series" page (cetAllSeries), "Data" (cetSeriesData), "Tools", "Export" (cetExport) and
// "Print" (cetPrintPreview). A page without a factory is not shown. An empty factory removes one.
void RegisterEditorPage(TChartEditorTab tab, TEditorPageFactory factory);
// The registered factory of a page; empty when none is.
TEditorPageFactory RegisteredEditorPage(TChartEditorTab tab);

// Opens the print preview of a chart modally.
using TPrintPreviewOpener = std::function<void(QWidget *parent, TCustomChart &chart)>;
// The "General" page's "Print Preview..." button is enabled while an opener is set.
void SetPrintPreviewOpener(TPrintPreviewOpener opener);
const TPrintPreviewOpener &PrintPreviewOpener();

// Brings a chart back to the look the program designed it with (and forgets the look kept for it).
using TDesignLookRestorer = std::function<void(TCustomChart &chart)>;
// The "General" page shows "Restore &Design Look" while a restorer is set.
void SetDesignLookRestorer(TDesignLookRestorer restorer);
const TDesignLookRestorer &DesignLookRestorer();

} // namespace kyr
