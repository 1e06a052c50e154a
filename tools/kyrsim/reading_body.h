#pragma once

#include "kyrsim/reading.h"

#include <QByteArray>

namespace kyr::sim {

// The reading document of monitor n, a flat JSON object such as
//   {"Device":"kyrsim-1","Voltage":1.0123,"Range":1,"Activity":0.00102,"Units":0}
// Numbers carry a decimal point whatever the locale, as the instruments write them. A padding
// above 0 appends a member "Padding" whose value is that many characters.
QByteArray readingBody(const Reading &reading, int monitorNumber, qsizetype padding = 0);

} // namespace kyr::sim
