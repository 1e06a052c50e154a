/*
 * Tests FloatToStrGeneral, which prints a double with at most the given number of significant
 * digits, choosing plain or scientific notation. Parameterized cases run with Posix settings; a
 * separate test swaps in a comma decimal separator.
 */
#include "platform/general_number.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace kyr {
namespace {

// One case: the value, the significant digits asked for and the exact expected text.
struct GeneralCase
{
    double value;
    int digits;
    const char *text;
};

class GeneralNumberTest : public testing::TestWithParam<GeneralCase>
{};

TEST_P(GeneralNumberTest, FormatsWithPosixSettings)
{
    const GeneralCase &c = GetParam();
    EXPECT_EQ(FloatToStrGeneral(c.value, c.digits, FormatSettings::Posix()), QString::fromLatin1(c.text));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Plain notation holds while the rounded value fits in the digits and is not below 1E-4. Otherwise
// the mantissa drops trailing zeros and the exponent is written bare, as in 5E3. Rounding comes
// first, so 0.00009996 becomes 0.0001 while 0.00009994 stays 9.99E-5. Negative zero prints 0.
INSTANTIATE_TEST_SUITE_P(ThreeDigits, GeneralNumberTest,
                         testing::Values(GeneralCase{1.2345, 3, "1.23"}, GeneralCase{0.0457, 3, "0.0457"},
                                         GeneralCase{120, 3, "120"}, GeneralCase{0.0001, 3, "0.0001"},
                                         GeneralCase{0.000123, 3, "0.000123"}, GeneralCase{0.00001234, 3, "1.23E-5"},
                                         GeneralCase{0.000012345, 3, "1.23E-5"}, GeneralCase{1234.5, 3, "1.23E3"},
                                         GeneralCase{5000, 3, "5E3"}, GeneralCase{1e-7, 3, "1E-7"},
                                         GeneralCase{12345678, 3, "1.23E7"}, GeneralCase{-1.2345, 3, "-1.23"},
                                         GeneralCase{-0.00001234, 3, "-1.23E-5"}, GeneralCase{0, 3, "0"},
                                         GeneralCase{-0.0, 3, "0"}, GeneralCase{2, 3, "2"}, GeneralCase{999, 3, "999"},
                                         // rounding that adds a digit moves to scientific notation
                                         GeneralCase{999.5, 3, "1E3"}, GeneralCase{9.995, 3, "10"},
                                         GeneralCase{0.00009996, 3, "0.0001"}, GeneralCase{0.00009994, 3, "9.99E-5"},
                                         // halves away from zero on the decimal digits
                                         GeneralCase{1.125, 3, "1.13"}, GeneralCase{1.005, 3, "1.01"},
                                         GeneralCase{-2.675, 3, "-2.68"}, GeneralCase{0.1 + 0.2, 3, "0.3"},
                                         GeneralCase{1e300, 3, "1E300"}, GeneralCase{-4.9e-324, 3, "-4.94E-324"},
                                         GeneralCase{std::numeric_limits<double>::quiet_NaN(), 3, "NAN"},
                                         GeneralCase{kInf, 3, "INF"}, GeneralCase{-kInf, 3, "-INF"}));

// At 15 digits 0.1 + 0.2 prints 0.3 while 17 digits show its binary error; a 16-digit integer no
// longer fits 15 digits and turns scientific.
INSTANTIATE_TEST_SUITE_P(OtherPrecisions, GeneralNumberTest,
                         testing::Values(GeneralCase{0.1 + 0.2, 15, "0.3"},
                                         GeneralCase{0.1 + 0.2, 17, "0.30000000000000004"},
                                         GeneralCase{123456789012345.0, 15, "123456789012345"},
                                         GeneralCase{1234567890123456.0, 15, "1.23456789012346E15"},
                                         GeneralCase{1.0 / 86400, 15, "1.15740740740741E-5"},
                                         GeneralCase{46088.545243055555, 15, "46088.5452430556"},
                                         GeneralCase{7.5, 1, "8"}, GeneralCase{0.5, 1, "0.5"}));

// The comma replaces the point in both plain and scientific notation.
TEST(GeneralNumberCommaTest, UsesTheLocaleDecimalSeparator)
{
    FormatSettings comma = FormatSettings::Posix();
    comma.decimalSeparator = u',';
    EXPECT_EQ(FloatToStrGeneral(1.2345, 3, comma), "1,23");
    EXPECT_EQ(FloatToStrGeneral(0.00001234, 3, comma), "1,23E-5");
    EXPECT_EQ(FloatToStrGeneral(120, 3, comma), "120");
}

} // namespace
} // namespace kyr
