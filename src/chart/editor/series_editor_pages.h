#pragma once

namespace kyr {

// Plugs the series pages into the chart editor: the series list of "Chart", the "Series" page with
// the series types' format forms, and the "Data" page.
void RegisterSeriesEditorPages();

} // namespace kyr
