/*
 * Writes a double in general form. NaN and infinities become fixed words, and other values are
 * rounded to the requested number of significant digits. A value is written plainly when its first
 * digit's power is at least -4 and below that count; otherwise it is written as a mantissa with
 * "E" and the exponent.
 */
#include "platform/general_number.h"

#include "platform/decimal_digits.h"
#include "platform/text_append.h"

#include <algorithm>
#include <cmath>

namespace kyr {
namespace {

constexpr int kLowestPlainExponent = -4; // 0.0001

void AppendPlain(QString &text, const DecimalDigits &number, QChar decimalSeparator)
{
    // Always writes at least one integer digit, so 0.5 starts with "0". DigitAt fills zeros past
    // the stored digits, so 1200 prints all four.
    const int integerDigits = std::max(number.exponent + 1, 1);
    for (int power = integerDigits - 1; power >= 0; --power)
        text += QLatin1Char(static_cast<char>('0' + number.DigitAt(power)));
    const int lowestPower = number.exponent - number.count + 1;
    if (lowestPower < 0) {
        text += decimalSeparator;
        for (int power = -1; power >= lowestPower; --power)
            text += QLatin1Char(static_cast<char>('0' + number.DigitAt(power)));
    }
}

void AppendScientific(QString &text, const DecimalDigits &number, QChar decimalSeparator)
{
    text += QLatin1Char(number.digits[0]);
    if (number.count > 1) {
        text += decimalSeparator;
        for (int i = 1; i < number.count; ++i)
            text += QLatin1Char(number.digits[i]);
    }
    text += u'E';
    if (number.exponent < 0)
        text += u'-';
    // A positive exponent gets no sign: "1.5E10".
    AppendDecimal(text, std::abs(number.exponent));
}

} // namespace

QString FloatToStrGeneral(double value, int significantDigits, const FormatSettings &settings)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    significantDigits = std::clamp(significantDigits, 1, DecimalDigits::kMaxDigits);
    // Digits are first taken at no fewer than 15, then rounded again to the requested count, so
    // 0.125 at two digits becomes 1.25 and then 0.13, with halves rounded away from zero.
    DecimalDigits number = ToDecimalDigits(value, std::max(significantDigits, 15));
    RoundToSignificant(number, significantDigits);
    if (number.IsZero())
        return QStringLiteral("0");

    QString text;
    text.reserve(significantDigits + 8);
    if (number.negative)
        text += u'-';
    // 123456 at 5 digits becomes 12346 with exponent 5, which is not below 5, so it prints
    // "1.2346E5". 0.0001 prints plainly, while 0.00001 prints "1E-5".
    if (number.exponent < significantDigits && number.exponent >= kLowestPlainExponent)
        AppendPlain(text, number, settings.decimalSeparator);
    else
        AppendScientific(text, number, settings.decimalSeparator);
    return text;
}

} // namespace kyr
