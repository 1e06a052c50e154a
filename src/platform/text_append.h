#pragma once

#include <QString>

namespace kyr {

// Appends a non-negative integer in decimal, padded with leading zeros to at
// least minWidth digits, without a temporary string.
void AppendDecimal(QString &text, long long value, int minWidth = 1);

} // namespace kyr
