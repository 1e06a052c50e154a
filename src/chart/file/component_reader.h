#pragma once

#include "chart/file/component_tree.h"

namespace kyr {

class TBinaryInput;

// Reads one component (and its children) of a chart file's component stream. Damaged input raises
// EChartFileError: an unknown value type, nesting deeper than the format allows, or any length or
// count the remaining bytes cannot hold.
TStreamComponent ReadComponent(TBinaryInput &input);

} // namespace kyr
