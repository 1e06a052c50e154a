/*
 * Strict parsing of floating and integer texts that either accepts the whole text or fails without
 * touching the result. TryStrToFloat checks the text by hand while copying it into an ASCII buffer
 * with '.' as separator, then lets std::from_chars convert it; TryStrToInt builds the value itself
 * under an overflow bound.
 */
#include "platform/number_parse.h"

#include <QVarLengthArray>

#include <charconv>
#include <cstdint>
#include <limits>

namespace kyr {
namespace {

// Value of a digit in base 10 or 16, or -1.
int DigitValue(QChar c, int base)
{
    const char16_t unit = c.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (base == 16 && unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (base == 16 && unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

qsizetype SkipSpaces(QStringView text, qsizetype at)
{
    // Only U+0020 is skipped; a tab makes the caller fail.
    while (at < text.size() && text[at] == u' ')
        ++at;
    return at;
}

// Length of the hexadecimal prefix ("$", "x", "0x") at `at`, or 0.
qsizetype HexPrefixLength(QStringView text, qsizetype at)
{
    if (at < text.size() && (text[at] == u'$' || text[at] == u'x' || text[at] == u'X'))
        return 1;
    if (at + 1 < text.size() && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X'))
        return 2;
    return 0;
}

} // namespace

bool TryStrToFloat(QStringView text, double &value, const FormatSettings &settings, TDecimalSeparators separators)
{
    // Under Locale both separators are the locale's, so a point is accepted only with
    // LocaleOrPoint.
    const QChar otherSeparator = separators == TDecimalSeparators::LocaleOrPoint ? u'.' : settings.decimalSeparator;
    // The accepted text, rewritten with "." for std::from_chars, which does
    // not depend on the process locale.
    QVarLengthArray<char, 64> plain;
    qsizetype at = SkipSpaces(text, 0);
    // A '+' is not copied, since std::from_chars rejects a leading plus.
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-')
            plain.append('-');
        ++at;
    }

    int mantissaDigits = 0;
    int digitsBeforeSeparator = 0;
    int firstNonZeroDigit = -1; // index among the mantissa digits
    bool separatorSeen = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (DigitValue(c, 10) >= 0) {
            // These counts feed only the out-of-range check: in "0.001" the first nonzero digit
            // has index 3, with one digit before the separator.
            if (c != u'0' && firstNonZeroDigit < 0)
                firstNonZeroDigit = mantissaDigits;
            ++mantissaDigits;
            if (!separatorSeen)
                ++digitsBeforeSeparator;
            plain.append(static_cast<char>(c.unicode()));
        } else if ((c == settings.decimalSeparator || c == otherSeparator) && !separatorSeen) {
            separatorSeen = true;
            plain.append('.');
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;

    long long exponent = 0;
    if (at < text.size() && (text[at] == u'E' || text[at] == u'e')) {
        plain.append('e');
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            negativeExponent = text[at] == u'-';
            plain.append(static_cast<char>(text[at].unicode()));
            ++at;
        }
        const qsizetype exponentStart = at;
        for (; at < text.size() && DigitValue(text[at], 10) >= 0; ++at) {
            plain.append(static_cast<char>(text[at].unicode()));
            // The cap keeps the value from overflowing; the digits are still copied whole, so
            // from_chars sees the true exponent.
            exponent = std::min(exponent * 10 + (text[at].unicode() - u'0'), 1'000'000LL);
        }
        if (at == exponentStart)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (SkipSpaces(text, at) != text.size())
        return false;

    double parsed = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large fails.
        const long long leadingPower = digitsBeforeSeparator - 1 - firstNonZeroDigit + exponent;
        // leadingPower is the power of ten of the first nonzero digit: "0.000123e-400" gives 1 - 1
        // - 4 - 400 = -404, an underflow read as a signed zero; "123e400" gives 3 - 1 - 0 + 400 =
        // 402 and fails.
        if (leadingPower >= 0)
            return false;
        parsed = plain[0] == '-' ? -0.0 : 0.0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return false;
    }
    value = parsed;
    return true;
}

bool TryStrToInt(QStringView text, int &value)
{
    qsizetype at = SkipSpaces(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    const qsizetype prefix = HexPrefixLength(text, at);
    const int base = prefix > 0 ? 16 : 10;
    at += prefix;
    // No digits after the sign or prefix, as in "-" or "$", fails.
    if (at == text.size())
        return false;

    // The magnitude may reach 2^31 for the most negative int.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps the magnitude within 16 * 2^31 + 15 and makes
        // "$80000000" fail instead of wrapping; "-2147483648" reaches exactly the limit.
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace kyr
