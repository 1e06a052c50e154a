/*
 * Writes decimal digits into a small buffer lowest first, then appends padding zeros and the
 * digits in reverse.
 */
#include "platform/text_append.h"

namespace kyr {

void AppendDecimal(QString &text, long long value, int minWidth)
{
    char buffer[24];
    int length = 0;
    // Zero still yields "0".
    do {
        buffer[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && length < static_cast<int>(sizeof buffer));
    for (int pad = length; pad < minWidth; ++pad)
        text += u'0';
    while (length > 0)
        text += QLatin1Char(buffer[--length]);
}

} // namespace kyr
