#pragma once

#include <QString>

#include <array>

namespace kyr {

// Separates the two text columns of a legend text.
inline constexpr QChar LegendColumnSeparator = QChar(6);

// The two text columns of a legend text: up to two times the part before the next column
// separator goes to the next column; what remains goes to the next column if one is left.
// "a" gives {"a", ""}, "\6a" gives {"", "a"}, and "a\6b\6c" keeps only {"a", "b"}.
std::array<QString, 2> SplitLegendColumns(QString text);

// A value text on one line: every line separator (carriage return) becomes a space.
QString OnOneLine(QString text);

} // namespace kyr
