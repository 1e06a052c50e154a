#pragma once

#include "chart/file/native_file_format.h"

#include <QMetaProperty>

#include <optional>

namespace kyr {

// How a property's value is written in a chart file; none for kinds a chart file does not hold
// (links to other objects, for one).
std::optional<native_file::ValueType> ValueTypeOf(const QMetaProperty &property);

} // namespace kyr
