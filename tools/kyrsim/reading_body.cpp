/*
 * Builds the JSON reading document by concatenation, with the voltage fixed at four decimals (1.03
 * gives "1.0300") and the activity to six significant digits.
 */
#include "kyrsim/reading_body.h"

namespace kyr::sim {

QByteArray readingBody(const Reading &reading, int monitorNumber, qsizetype padding)
{
    QByteArray body = "{\"Device\":\"kyrsim-" + QByteArray::number(monitorNumber) + "\",\"Voltage\":"
        + QByteArray::number(reading.voltage, 'f', 4) + ",\"Range\":" + QByteArray::number(reading.range)
        + ",\"Activity\":" + QByteArray::number(reading.activity, 'g', 6)
        + ",\"Units\":" + QByteArray::number(reading.unitCode);
    // Padding of zero or less adds no member.
    if (padding > 0)
        body += ",\"Padding\":\"" + QByteArray(padding, 'x') + '"';
    return body + '}';
}

} // namespace kyr::sim
