/*
 * Tests TryStrToFloat and TryStrToInt, which return whether the whole text converts and write the
 * result only on success; each check starts from a sentinel and expects it untouched after a
 * failure. Float cases cover the strict form, a LocaleOrPoint mode that also reads a decimal
 * point, and the Locale mode. Integer cases cover hexadecimal prefixes and the 32-bit range.
 */
#include "platform/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace kyr {
namespace {

struct FloatCase
{
    const char16_t *text;
    bool converts;
    double value;
};

// Runs one float case; separators defaults to Locale, so only the settings' decimal separator
// counts unless a caller passes LocaleOrPoint.
void ExpectFloatCase(const FormatSettings &settings, const FloatCase &c,
                     TDecimalSeparators separators = TDecimalSeparators::Locale)
{
    const QString text = QString::fromUtf16(c.text);
    // A value no case parses to, so a failed conversion that still wrote value shows up.
    constexpr double kUntouched = -12345.0;
    double value = kUntouched;
    EXPECT_EQ(TryStrToFloat(text, value, settings, separators), c.converts) << '"' << text.toStdString() << '"';
    EXPECT_EQ(value, c.converts ? c.value : kUntouched) << '"' << text.toStdString() << '"';
}

void ExpectFloatCases(const FormatSettings &settings, std::initializer_list<FloatCase> cases)
{
    for (const FloatCase &c : cases)
        ExpectFloatCase(settings, c);
}

TEST(NumberParseTest, FloatAcceptsTheStrictForm)
{
    // Spaces may surround the number, either side of the point may be empty and the exponent takes
    // an optional sign. A result that underflows converts to zero instead of failing.
    ExpectFloatCases(FormatSettings::Posix(),
                     {
                         {u"1.23", true, 1.23},
                         {u"0", true, 0},
                         {u"-2.5", true, -2.5},
                         {u"+7", true, 7},
                         {u"  3.5  ", true, 3.5},
                         {u".5", true, 0.5},
                         {u"5.", true, 5},
                         {u"1e3", true, 1000},
                         {u"1.5E-3", true, 0.0015},
                         {u"2e+2", true, 200},
                         {u"007.50", true, 7.5},
                         {u"-0", true, -0.0},
                         {u"1.7976931348623157e308", true, std::numeric_limits<double>::max()},
                         {u"1e-400", true, 0.0},
                         {u"0.0000001e-330", true, 0.0},
                         {u"-1e-400", true, -0.0},
                     });
}

TEST(NumberParseTest, FloatRejectsEverythingElse)
{
    // Only spaces are trimmed, so a tab or carriage return fails. Anything beyond one sign,
    // digits, one separator and a complete exponent fails, as do hexadecimal, NAN, INF, results
    // past the double range and the non-ASCII digit.
    ExpectFloatCases(FormatSettings::Posix(),
                     {
                         {u"", false, 0},       {u"   ", false, 0},     {u".", false, 0},     {u"-", false, 0},
                         {u"+-1", false, 0},    {u"1,5", false, 0},     {u"1.2.3", false, 0}, {u"1e", false, 0},
                         {u"1e+", false, 0},    {u"e5", false, 0},      {u"1.5x", false, 0},  {u"x1.5", false, 0},
                         {u"1 5", false, 0},    {u"- 1", false, 0},     {u"1.5\r", false, 0}, {u"\t1", false, 0},
                         {u"0x10", false, 0},   {u"NAN", false, 0},     {u"INF", false, 0},   {u"1e400", false, 0},
                         {u"-1e309", false, 0}, {u"1\u0661", false, 0}, // Arabic-Indic digit
                     });
}

// Monitors write JSON numbers, with a decimal point whatever the locale of the computer that
// reads them; the locale's own separator is read as well. Everything else stays strict: one
// separator at most, and no thousands separators. What a person types keeps to the locale.
TEST(NumberParseTest, FloatTakesADecimalPointOrTheLocaleSeparator)
{
    // An empty optional marks a text that must not convert in that locale.
    constexpr std::optional<double> kFails;
    const struct
    {
        const char16_t *text;
        std::optional<double> pointLocale;
        std::optional<double> commaLocale;
    } cases[] = {
        {u"1.2345", 1.2345, 1.2345},
        {u"1,2345", kFails, 1.2345},
        {u"-3.5e-4", -3.5e-4, -3.5e-4},
        {u"-0,5e2", kFails, -50},
        {u" 2 ", 2, 2},
        {u"0.000012345", 0.000012345, 0.000012345},
        {u"0,000012345", kFails, 0.000012345},
        {u"1.000", 1, 1}, // a point is always a decimal separator here
        {u"1.000,5", kFails, kFails},
        {u"1,000.5", kFails, kFails},
        {u"1,5.3", kFails, kFails},
        {u"1,2,3", kFails, kFails},
        {u"1\u202F000,5", kFails, kFails},
        {u"1 000", kFails, kFails},
        {u"", kFails, kFails},
    };
    const struct
    {
        const char *name;
        char16_t decimal;
        char16_t thousands;
    } locales[] = {{"C", u'.', u','}, {"de_DE", u',', u'.'}, {"fr_FR", u',', u'\u202F'}};
    // Each locale's separators are asserted before its cases run, so the column choice below rests
    // on the settings FromLocale really returns.
    for (const auto &locale : locales) {
        SCOPED_TRACE(locale.name);
        const FormatSettings settings = FormatSettings::FromLocale(QLocale(QString::fromLatin1(locale.name)));
        ASSERT_EQ(settings.decimalSeparator, locale.decimal);
        ASSERT_EQ(settings.thousandsSeparator, locale.thousands);
        for (const auto &c : cases) {
            // Comma-decimal locales take the second column, so 1,2345 converts there but fails in
            // C. Text mixing a point and a comma, or holding a grouping separator, fails in every
            // locale.
            const std::optional<double> expected = locale.decimal == u',' ? c.commaLocale : c.pointLocale;
            ExpectFloatCase(settings, {c.text, expected.has_value(), expected.value_or(0)},
                            TDecimalSeparators::LocaleOrPoint);
        }
        if (locale.decimal == u',') {
            // Typed "1.000" may mean a thousand: a point is no decimal separator for a person.
            ExpectFloatCase(settings, {u"1.000", false, 0});
            ExpectFloatCase(settings, {u"1,5", true, 1.5});
        }
    }
}

TEST(NumberParseTest, Integers)
{
    // TryStrToInt reads an optional sign, then $, x, X, 0x or 0X for hexadecimal, and allows
    // leading but not trailing spaces. The sign applies before the range check, so -0x80000000
    // gives the smallest int while $80000000 fails instead of wrapping.
    const struct
    {
        const char16_t *text;
        bool converts;
        int value;
    } cases[] = {
        {u"2", true, 2},
        {u"-17", true, -17},
        {u"+5", true, 5},
        {u"   42", true, 42},
        {u"0042", true, 42},
        {u"$FF", true, 255},
        {u"$ff", true, 255},
        {u"xA0", true, 160},
        {u"X10", true, 16},
        {u"0x1f", true, 31},
        {u"0X7FFFFFFF", true, 2147483647},
        {u"-$10", true, -16},
        {u"2147483647", true, 2147483647},
        {u"-2147483648", true, -2147483647 - 1},
        {u"-0x80000000", true, -2147483647 - 1},
        {u"2147483648", false, 0},
        {u"-2147483649", false, 0},
        {u"$80000000", false, 0},
        {u"99999999999999999999", false, 0},
        {u"", false, 0},
        {u" ", false, 0},
        {u"-", false, 0},
        {u"$", false, 0},
        {u"0x", false, 0},
        {u"42 ", false, 0},
        {u"4 2", false, 0},
        {u"1.0", false, 0},
        {u"$G", false, 0},
        {u"12a", false, 0},
        {u"--1", false, 0},
        {u"\t1", false, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // -999 is the sentinel each failing case must leave in place.
        int value = -999;
        EXPECT_EQ(TryStrToInt(text, value), c.converts) << '"' << text.toStdString() << '"';
        EXPECT_EQ(value, c.converts ? c.value : -999) << '"' << text.toStdString() << '"';
    }
}

} // namespace
} // namespace kyr
