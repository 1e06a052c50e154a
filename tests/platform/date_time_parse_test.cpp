/*
 * Checks TryStrToTime, TryStrToDate and TryStrToDateTime against FormatSettings. The settings
 * supply separators, AM/PM texts and the short date format, and a pivot year resolves two-digit
 * years. ExpectCases runs each parse and checks both its boolean result and the value it leaves
 * behind.
 */
#include "platform/date_time_parse.h"

#include <gtest/gtest.h>

#include <optional>

namespace kyr {
namespace {

// Sentinel put into the output before each parse. A failed parse must leave it unchanged.
constexpr double kUntouched = -12345.0;

struct ParseCase
{
    const char16_t *text;
    std::optional<TDateTime> value;
};

template <typename Parse>
void ExpectCases(Parse parse, std::initializer_list<ParseCase> cases)
{
    for (const ParseCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        TDateTime value = kUntouched;
        EXPECT_EQ(parse(text, value), c.value.has_value()) << '"' << text.toStdString() << '"';
        // On failure the expected value falls back to kUntouched, so this also proves a failed
        // parse writes nothing.
        EXPECT_DOUBLE_EQ(value, c.value.value_or(kUntouched)) << '"' << text.toStdString() << '"';
    }
}

TDateTime Time(int hour, int minute, int second = 0, int millisecond = 0)
{
    return EncodeTime(hour, minute, second, millisecond);
}

TEST(DateTimeParseTest, TimesOfDay)
{
    // With the POSIX settings the cases show the accepted forms. AM/PM is matched without regard
    // to case and may be shortened to one letter or follow the digits directly. 12 AM means hour 0
    // and 12 PM means hour 12. Hours above 12 or equal to 0 are rejected with a suffix. Fractions
    // may have up to three digits.
    const FormatSettings posix = FormatSettings::Posix();
    ExpectCases([&](QStringView text, TDateTime &value) { return TryStrToTime(text, value, posix); },
                {
                    {u"06:00:00", Time(6, 0)},
                    {u"6:30", Time(6, 30)},
                    {u" 23:59:59 ", Time(23, 59, 59)},
                    {u"00:00:01", Time(0, 0, 1)},
                    {u"12:00:00.5", Time(12, 0, 0, 500)},
                    {u"12:00:00.250", Time(12, 0, 0, 250)},
                    {u"6:30 PM", Time(18, 30)},
                    {u"12:15 am", Time(0, 15)},
                    {u"12:15:00 P", Time(12, 15)},
                    {u"1:05AM", Time(1, 5)},
                    {u"24:00:00", std::nullopt},
                    {u"13:00 PM", std::nullopt},
                    {u"0:10 AM", std::nullopt},
                    {u"12:60", std::nullopt},
                    {u"12", std::nullopt},
                    {u"12:", std::nullopt},
                    {u"12:00:00.1234", std::nullopt},
                    {u"-1:00", std::nullopt},
                    {u"abc", std::nullopt},
                    {u"", std::nullopt},
                    {u"12:00 noon", std::nullopt},
                });
}

TEST(DateTimeParseTest, TimesFollowTheLocaleSeparators)
{
    FormatSettings dotted = FormatSettings::Posix();
    dotted.timeSeparator = u'.';
    dotted.decimalSeparator = u',';
    dotted.amText = QStringLiteral("vorm.");
    dotted.pmText = QStringLiteral("nachm.");
    // Once the separator is '.', a colon is no longer accepted. The AM/PM texts come from the
    // settings.
    ExpectCases([&](QStringView text, TDateTime &value) { return TryStrToTime(text, value, dotted); },
                {
                    {u"18.30.15", Time(18, 30, 15)},
                    {u"18.30.15,5", Time(18, 30, 15, 500)},
                    {u"6.30 nachm.", Time(18, 30)},
                    {u"18:30", std::nullopt},
                });
}

TEST(DateTimeParseTest, DatesInTheOrderOfTheShortDateFormat)
{
    FormatSettings posix = FormatSettings::Posix(); // M/d/yy
    // With pivot 2026, two-digit years fall in 1977–2076, so "76" gives 2076 and "77" gives 1977.
    // Four-digit years are taken as written, five digits fail, and the field order follows M/d/yy.
    ExpectCases([&](QStringView text, TDateTime &value) { return TryStrToDate(text, value, posix, 2026); },
                {
                    {u"3/7/26", EncodeDate(2026, 3, 7)},
                    {u"12/31/1999", EncodeDate(1999, 12, 31)},
                    {u"1/1/76", EncodeDate(2076, 1, 1)},
                    {u"1/1/77", EncodeDate(1977, 1, 1)},
                    {u"2/29/24", EncodeDate(2024, 2, 29)},
                    {u"2/29/25", std::nullopt},
                    {u"13/1/26", std::nullopt},
                    {u"3/7", std::nullopt},
                    {u"3-7-26", std::nullopt},
                    {u"3/7/12345", std::nullopt},
                });

    FormatSettings german = FormatSettings::Posix();
    german.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    german.dateSeparator = u'.';
    // With pivot 1930 the window is 1881–1980, so "25" gives 1925 and "85" gives 1885. Slashes
    // fail because the separator is '.'.
    ExpectCases([&](QStringView text, TDateTime &value) { return TryStrToDate(text, value, german, 1930); },
                {
                    {u"07.03.2026", EncodeDate(2026, 3, 7)},
                    {u"1.6.25", EncodeDate(1925, 6, 1)},
                    {u"1.6.85", EncodeDate(1885, 6, 1)},
                    {u"03/07/2026", std::nullopt},
                });

    FormatSettings iso = FormatSettings::Posix();
    iso.shortDateFormat = QStringLiteral("yyyy-MM-dd");
    iso.dateSeparator = u'-';
    // Year-month-day order comes from the format string, and a trailing space is tolerated.
    ExpectCases([&](QStringView text, TDateTime &value) { return TryStrToDate(text, value, iso, 2026); },
                {
                    {u"2026-03-07", EncodeDate(2026, 3, 7)},
                    {u"2026-07-03 ", EncodeDate(2026, 7, 3)},
                });
}

TEST(DateTimeParseTest, DatesWithATime)
{
    const FormatSettings posix = FormatSettings::Posix();
    // The date and the time must be separated by at least one space. A date alone parses to
    // midnight, and a time alone fails.
    ExpectCases([&](QStringView text, TDateTime &value) { return TryStrToDateTime(text, value, posix, 2026); },
                {
                    {u"3/7/26 13:05:09", EncodeDate(2026, 3, 7) + Time(13, 5, 9)},
                    {u"3/7/26", EncodeDate(2026, 3, 7)},
                    {u"3/7/26   6:00 pm", EncodeDate(2026, 3, 7) + Time(18, 0)},
                    {u"3/7/26 ", EncodeDate(2026, 3, 7)},
                    {u"3/7/2613:05", std::nullopt},
                    {u"3/7/26 25:00", std::nullopt},
                    {u"13:05:09", std::nullopt},
                });
    // Before 30 December 1899 the day counts backwards while the time still adds to it.
    TDateTime early = 0;
    ASSERT_TRUE(TryStrToDateTime(u"12/29/1899 06:00", early, posix, 2026));
    // Day -1 plus 06:00 (0.25) gives -1.25 because the fraction extends away from zero.
    EXPECT_DOUBLE_EQ(early, -1.25);
}

} // namespace
} // namespace kyr
