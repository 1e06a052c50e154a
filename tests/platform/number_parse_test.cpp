#include "platform/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kyr {
namespace {

struct FloatCase
{
    const char16_t *text;
    bool converts;
    double value;
};

void ExpectFloatCases(const FormatSettings &settings, std::initializer_list<FloatCase> cases)
{
    for (const FloatCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        constexpr double kUntouched = -12345.0;
        double value = kUntouched;
        EXPECT_EQ(TryStrToFloat(text, value, settings), c.converts) << '"' << text.toStdString() << '"';
        EXPECT_EQ(value, c.converts ? c.value : kUntouched) << '"' << text.toStdString() << '"';
    }
}

TEST(NumberParseTest, FloatAcceptsTheStrictForm)
{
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

TEST(NumberParseTest, FloatFollowsTheLocaleDecimalSeparator)
{
    FormatSettings comma = FormatSettings::Posix();
    comma.decimalSeparator = u',';
    ExpectFloatCases(comma,
                     {
                         {u"1,25", true, 1.25},
                         {u"-0,5e2", true, -50},
                         {u"1.25", false, 0},
                         {u"1,2,3", false, 0},
                     });
}

TEST(NumberParseTest, Integers)
{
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
        int value = -999;
        EXPECT_EQ(TryStrToInt(text, value), c.converts) << '"' << text.toStdString() << '"';
        EXPECT_EQ(value, c.converts ? c.value : -999) << '"' << text.toStdString() << '"';
    }
}

} // namespace
} // namespace kyr
