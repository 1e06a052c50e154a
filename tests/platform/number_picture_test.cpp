/*
 * Tests FormatFloat, which prints a double by a picture of digit placeholders, separators,
 * exponent parts, quoted text and semicolon-separated sections under given FormatSettings. Tables
 * of picture, value and expected text run through ExpectCases. The last test feeds it many short
 * pictures built from the meaningful characters, checking that malformed pictures still give
 * bounded output.
 */
#include "platform/number_picture.h"

#include "short_pictures.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace kyr {
namespace {

struct PictureCase
{
    const char16_t *picture;
    double value;
    const char16_t *text;
};

void ExpectCases(const FormatSettings &settings, std::initializer_list<PictureCase> cases)
{
    for (const PictureCase &c : cases) {
        const QString picture = QString::fromUtf16(c.picture);
        EXPECT_EQ(FormatFloat(picture, c.value, settings), QString::fromUtf16(c.text))
            << "picture " << picture.toStdString() << ", value " << c.value;
    }
}

TEST(NumberPictureTest, AxisDefaultPicture)
{
    // A value within rounding of zero prints 0 with no minus sign, and a carry through every digit
    // widens the integer part, as 999999.9999 becomes 1,000,000.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"#,##0.###", 1234.5, u"1,234.5"},
                    {u"#,##0.###", 1234567, u"1,234,567"},
                    {u"#,##0.###", -0.5, u"-0.5"},
                    {u"#,##0.###", 5, u"5"},
                    {u"#,##0.###", 2.125, u"2.125"},
                    {u"#,##0.###", 0, u"0"},
                    {u"#,##0.###", 0.1 + 0.2, u"0.3"},
                    {u"#,##0.###", 2.4 - 0.2 * 12, u"0"}, // left over by repeated subtraction
                    {u"#,##0.###", -2.7e-17, u"0"},
                    {u"#,##0.###", 999999.9999, u"1,000,000"},
                    {u"#,##0.###", -1234567.8915, u"-1,234,567.892"},
                    {u"#,##0.###", 100, u"100"},
                    {u"#,##0.###", 1000, u"1,000"},
                });
}

TEST(NumberPictureTest, RoundsHalvesAwayFromZero)
{
    // Halves round away from zero on the decimal value as written, so 1.005 and 2.675 round up
    // despite their binary forms. With no 0 before the point, 0.0005 prints .001 and no leading
    // zero.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"0", 0.5, u"1"},
                    {u"0", 1.5, u"2"},
                    {u"0", 2.5, u"3"},
                    {u"0", -2.5, u"-3"},
                    {u"0", 0.49, u"0"},
                    {u".###", 0.0005, u".001"},
                    {u"0.###", 0.0004, u"0"},
                    {u"0.###", -0.0005, u"-0.001"},
                    {u"0.00", 1.005, u"1.01"},
                    {u"0.00", 2.675, u"2.68"},
                    {u"0.00", 0.125, u"0.13"},
                    {u"0.00", 9.995, u"10.00"},
                    {u"#,##0", 999.5, u"1,000"},
                });
}

TEST(NumberPictureTest, DigitPlaceholders)
{
    // 0 always prints a digit and # only a significant one, so zero under # prints nothing, and
    // integer digits beyond the picture still print. A comma anywhere in the integer part turns on
    // grouping by threes, while a comma among the fraction digits prints in place. Past 15
    // significant digits the integer prints zeros.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"000.0", 5, u"005.0"},
                    {u"0.000", 1.5, u"1.500"},
                    {u"0.0##", 1.5, u"1.5"},
                    {u"0.0##", 1.23456, u"1.235"},
                    {u"#.##", 0.5, u".5"},
                    {u"#.##", 0, u""},
                    {u".##", 12.5, u"12.5"},
                    {u"#,.#", 12345.25, u"12,345.3"},
                    {u"#", 0, u""},
                    {u"#", 12345, u"12345"},
                    {u"0", 12345.678, u"12346"},
                    {u"00-00", 1234, u"12-34"},
                    {u",0", 1234567, u"1,234,567"},
                    {u"0,", 1234567, u"1,234,567"},
                    {u"0.00,0", 1.2345, u"1.23,5"},
                    {u"#,##0", 123456789012345678.0, u"123,456,789,012,346,000"},
                    {u"0.###", 1e-300, u"0"},
                });
}

TEST(NumberPictureTest, Exponents)
{
    // E+ always writes the exponent sign and E- only a minus; the digits after it set the least
    // exponent width. The integer placeholders set the digits before the mantissa's point, so
    // ##0.0E+0 gives 123.5E+2, and a rounding carry moves the exponent, so 9.999 gives 1.00E+1.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"0.0E+00", 1234.5, u"1.2E+03"},
                    {u"0.0E+00", 0.00012, u"1.2E-04"},
                    {u"0.0E+00", 0, u"0.0E+00"},
                    {u"0.0E+00", -1234.5, u"-1.2E+03"},
                    {u"0.###E-0", 1234.5, u"1.235E3"},
                    {u"0.###E-0", 0.001, u"1E-3"},
                    {u"0e+0", 5, u"5e+0"},
                    {u"##0.0E+0", 12345, u"123.5E+2"},
                    {u"0.00E+0", 9.999, u"1.00E+1"},
                    {u"0E+0000", 1e-300, u"1E-0300"},
                    {u"0.0E+0 m", 1500, u"1.5E+3 m"},
                    {u"0.0E+0 0#", 1500, u"1.5E+3 0#"},
                    {u"0.0Ex", 1500, u"1500.0Ex"}, // no sign after E: plain text
                });
}

TEST(NumberPictureTest, SectionsAndText)
{
    // Sections are positive;negative;zero, and the negative section prints without its own minus.
    // A value that rounds to zero takes the zero section, or the first section without a sign when
    // there is none. An empty negative section falls back to the first with a minus, and a section
    // with no placeholders prints only its text.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"0.0;(0.0);\"zero\"", 5, u"5.0"},
                    {u"0.0;(0.0);\"zero\"", -5, u"(5.0)"},
                    {u"0.0;(0.0);\"zero\"", 0, u"zero"},
                    {u"0.0;(0.0);\"zero\"", -0.01, u"zero"},
                    {u"0.0;(0.0)", -0.01, u"0.0"},
                    {u"0;;\"nil\"", -3, u"-3"},
                    {u"0;;\"nil\"", 0, u"nil"},
                    {u"0;-0;0;ignored", 0, u"0"},
                    {u"#,##0 \"kg\"", 1234, u"1,234 kg"},
                    {u"'Total: '0.00", 3, u"Total: 3.00"},
                    {u"\"a;b\"0", 5, u"a;b5"},
                    {u"0.00 ft.", 3.14159, u"3.14 ft."},
                    {u"'unclosed 0", 3, u"unclosed 0"},
                    {u"\"none\"", -3, u"none"},
                    {u"+0;-0", 3, u"+3"},
                });
}

TEST(NumberPictureTest, LocaleSeparators)
{
    // The picture's . and , always stand for the decimal and thousands separators and print as the
    // settings' characters; an empty thousands separator drops grouping.
    FormatSettings comma = FormatSettings::Posix();
    comma.decimalSeparator = u',';
    comma.thousandsSeparator = u'.';
    ExpectCases(comma,
                {
                    {u"#,##0.###", 1234567.891, u"1.234.567,891"},
                    {u"#,##0.00", -0.5, u"-0,50"},
                    {u"0.0E+0", 1234.5, u"1,2E+3"},
                });
    comma.thousandsSeparator = QChar();
    ExpectCases(comma, {{u"#,##0.###", 1234567.5, u"1234567,5"}});
}

TEST(NumberPictureTest, SpecialValuesUseGeneralFormat)
{
    // An empty picture or empty first section, values as large as 1e18, NaN and infinities print
    // in general format with 15 significant digits, as 1/3 shows.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"", 1.5, u"1.5"},
                    {u"", 1.0 / 3, u"0.333333333333333"},
                    {u";0", 2, u"2"},
                    {u"#,##0.###", 1e18, u"1E18"},
                    {u"#,##0.###", -1e300, u"-1E300"},
                    {u"#,##0.###", std::numeric_limits<double>::quiet_NaN(), u"NAN"},
                    {u"#,##0.###", std::numeric_limits<double>::infinity(), u"INF"},
                    {u"#,##0.###", -std::numeric_limits<double>::infinity(), u"-INF"},
                });
}

// Every short picture over the characters that mean something, so malformed
// pictures (a lone quote, "E+" without digits, empty sections) are covered.
TEST(NumberPictureTest, AnyShortPictureFormats)
{
    // The values include a small negative that rounds to zero and a large value just under 1e18,
    // so each picture meets both edges.
    const double values[] = {0.0, -0.5, 1234.5678, -1e-9, 9.5e17};
    const FormatSettings settings = FormatSettings::Posix();
    ForEachShortPicture(u"0#.,E+;\"'x", 4, [&](const QString &picture) {
        for (const double value : values)
            ASSERT_LT(FormatFloat(picture, value, settings).size(), 64) << picture.toStdString();
    });
}

} // namespace
} // namespace kyr
