#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kyr {

class TChartSeries;

// The "Format" tab of the "Series" page shows the editor form a series names
// (TCustomChartElement::EditorFormName). Forms are registered by that name.
using TSeriesEditorFactory = std::function<QWidget *(TChartSeries &series)>;

// Adds or replaces the form registered under `name`; an empty factory removes it.
void RegisterSeriesEditorForm(const QString &name, TSeriesEditorFactory factory);
// Registers the forms of the fast line and the line.
void RegisterStandardSeriesEditorForms();

// The editor form of the series; for a gallery type that names none, a form made from the
// properties it publishes. Throws ChartException "<series>: has no Editor Dialog" for any other
// series that names none and "<series>: Invalid Editor Class: <name>" when its name is not
// registered.
QWidget *NewSeriesEditorForm(TChartSeries &series);

} // namespace kyr
