#pragma once

namespace kyr {

// Registers the picture formats (bitmap, PNG, vector) and the chart editor's "Export" page. The
// program calls it once at start; calling it again changes nothing.
void RegisterChartExport();

} // namespace kyr
