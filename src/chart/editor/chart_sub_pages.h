#pragma once

#include "chart/editor/editor_page_registry.h"

namespace kyr {

// The form of a "Chart" sub-page from "General" (cetGeneral) to "3D" (cet3D); empty for any
// other page.
TEditorPageFactory ChartSubPageFactory(TChartEditorTab tab);

} // namespace kyr
