#pragma once

#include "chart/file/component_tree.h"

#include <functional>

class QObject;

namespace kyr {

// Takes a property the object does not publish (a series' identifier); answers whether it did.
using TStreamOnlyProperty = std::function<bool(const TStreamProperty &property)>;

// Writes the properties read from a chart file onto an object through its setters, nested lists
// onto its owned objects. A name the object does not publish, a value of the wrong type or an
// unknown enumeration name raises EChartFileError; so does a value the setter refuses.
void ApplyProperties(QObject &object, const TStreamProperties &properties, const TStreamOnlyProperty &streamOnly = {});

} // namespace kyr
