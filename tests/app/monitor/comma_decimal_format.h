#pragma once

#include "platform/format_settings.h"

namespace kyr::test {

// A locale with a decimal comma, dots between the parts of a date and the day first.
inline FormatSettings CommaDecimalFormat()
{
    FormatSettings format = FormatSettings::Posix();
    format.decimalSeparator = u',';
    format.thousandsSeparator = u'.';
    format.dateSeparator = u'.';
    format.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    return format;
}

} // namespace kyr::test
