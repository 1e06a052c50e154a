/*
 * Tests FormatDateTime, which turns a TDateTime into text by a picture string under given
 * FormatSettings. Each test lists picture, value and expected text, and ExpectCases runs them and
 * reports the picture and value on a mismatch. The cases fix the picture language: when m means
 * minutes, how am/pm markers switch to a twelve-hour clock, how quotes and locale formats expand,
 * how values before the epoch and near a millisecond boundary round, and that invalid values print
 * nothing.
 */
#include "platform/datetime_picture.h"

#include "short_pictures.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace kyr {
namespace {

// Builds a TDateTime by combining EncodeDate and EncodeTime; milliseconds default to zero.
TDateTime At(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return CombineDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, ms));
}

struct PictureCase
{
    const char16_t *picture;
    TDateTime value;
    const char16_t *text;
};

void ExpectCases(const FormatSettings &settings, std::initializer_list<PictureCase> cases)
{
    for (const PictureCase &c : cases) {
        const QString picture = QString::fromUtf16(c.picture);
        EXPECT_EQ(FormatDateTime(picture, c.value, settings), QString::fromUtf16(c.text))
            << "picture " << picture.toStdString() << ", value " << c.value;
    }
}

const TDateTime kLabelTime = At(2026, 3, 7, 13, 5, 9, 42); // a Saturday
const TDateTime kMorning = At(2024, 11, 25, 8, 4, 3, 5); // a Monday

TEST(DateTimePictureTest, DaysMonthsYears)
{
    // A single y prints the two-digit year and yyy four digits, so year 905 gives 05 and 0905;
    // years 1 and 9999 keep their zero padding.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"hh:mm:ss M/d/yy", kLabelTime, u"13:05:09 3/7/26"},
                    {u"d dd ddd dddd", kLabelTime, u"7 07 Sat Saturday"},
                    {u"D DD DDD DDDD", kMorning, u"25 25 Mon Monday"},
                    {u"m mm mmm mmmm", kLabelTime, u"3 03 Mar March"},
                    {u"M MM MMM MMMM", kMorning, u"11 11 Nov November"},
                    {u"yy yyyy", kLabelTime, u"26 2026"},
                    {u"y yyy", At(905, 1, 2, 0, 0, 0), u"05 0905"},
                    {u"yyyy-mm-dd", At(1, 1, 1, 0, 0, 0), u"0001-01-01"},
                    {u"dd/mm/yyyy", At(9999, 12, 31, 23, 59, 59), u"31/12/9999"},
                });
}

TEST(DateTimePictureTest, MinutesFollowAnHourPart)
{
    // An m or mm after an hour part, with only literal or quoted text between, prints minutes;
    // with seconds between or no hour before, it prints the month. n is always minutes and zzz
    // pads milliseconds to three digits, so 42 gives 042.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"hh:mm", kLabelTime, u"13:05"},
                    {u"h:m", kMorning, u"8:4"},
                    {u"hh mm", kLabelTime, u"13 05"}, // literal between
                    {u"hh\"h\"mm", kLabelTime, u"13h05"}, // quoted text between
                    {u"mm hh", kLabelTime, u"03 13"}, // before the hour: month
                    {u"hh:ss:mm", kLabelTime, u"13:09:03"}, // seconds in between: month
                    {u"hh:mmm", kLabelTime, u"13:Mar"}, // names stay month names
                    {u"nn:ss.zzz", kLabelTime, u"05:09.042"},
                    {u"n:s.z", kMorning, u"4:3.5"},
                });
}

TEST(DateTimePictureTest, TwelveHourClock)
{
    // An am/pm, a/p, A/P or ampm marker anywhere in the picture, even before the hour, makes h
    // count 1 to 12, so hour 0 prints 12 AM and hour 15 prints PM 03. The marker keeps the case
    // written in the picture, and ampm takes its text from the settings.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"h:nn AM/PM", At(2026, 1, 1, 0, 30, 0), u"12:30 AM"},
                    {u"h:nn AM/PM", At(2026, 1, 1, 12, 30, 0), u"12:30 PM"},
                    {u"hh:nn am/pm", At(2026, 1, 1, 1, 5, 0), u"01:05 am"},
                    {u"h:nn am/pm", At(2026, 1, 1, 23, 59, 0), u"11:59 pm"},
                    {u"h A/P", At(2026, 1, 1, 11, 0, 0), u"11 A"},
                    {u"h a/p", At(2026, 1, 1, 13, 0, 0), u"1 p"},
                    {u"AM/PM hh", At(2026, 1, 1, 15, 0, 0), u"PM 03"},
                    {u"h ampm", At(2026, 1, 1, 15, 0, 0), u"3 PM"},
                    {u"h \"am/pm\"", At(2026, 1, 1, 15, 0, 0), u"15 am/pm"}, // quoted: 24 hours
                    {u"hh", At(2026, 1, 1, 0, 0, 0), u"00"},
                });
}

TEST(DateTimePictureTest, SeparatorsQuotesAndLiterals)
{
    // A slash prints the date separator and a colon the time separator, so the first case gives
    // 13-05-09 7.3.2026.
    FormatSettings german = FormatSettings::Posix();
    german.dateSeparator = u'.';
    german.timeSeparator = u'-';
    // An empty quote pair prints nothing and an unclosed quote runs to the end. In the accented
    // case t prints the short time hh:mm with the dash separator, giving é13-05é; in Jay, y prints
    // 26 while J and a stay literal.
    ExpectCases(german,
                {
                    {u"hh:nn:ss d/m/yyyy", kLabelTime, u"13-05-09 7.3.2026"},
                    {u"'at' hh \"o'clock\"", kLabelTime, u"at 13 o'clock"},
                    {u"'unclosed", kLabelTime, u"unclosed"},
                    {u"\"\"x''", kLabelTime, u"x"},
                    {u"[hh]=?", kLabelTime, u"[13]=?"},
                    {u"\u00E9t\u00E9 yyyy", kLabelTime,
                     u"\u00E9"
                     u"13-05\u00E9 2026"},
                    {u"Jay d", kLabelTime, u"Ja26 7"},
                });
}

TEST(DateTimePictureTest, LocaleFormatParts)
{
    // c prints the short date and, when the time of day is not zero, a space and the long time; an
    // empty picture acts as c, ddddd is the short date, t the short time and tt the long time.
    FormatSettings settings = FormatSettings::Posix();
    settings.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    settings.longTimeFormat = QStringLiteral("h:nn:ss ampm");
    settings.shortTimeFormat = QStringLiteral("h:nn");
    settings.pmText = QStringLiteral("nachm.");
    ExpectCases(settings,
                {
                    {u"c", kLabelTime, u"07/03/2026 1:05:09 nachm."},
                    {u"c", EncodeDate(2026, 3, 7), u"07/03/2026"},
                    {u"", kLabelTime, u"07/03/2026 1:05:09 nachm."},
                    {u"ddddd", kLabelTime, u"07/03/2026"},
                    {u"t", kLabelTime, u"13:05"},
                    {u"tt", kLabelTime, u"1:05:09 nachm."},
                    {u"hh t", kLabelTime, u"13 13:05"},
                });
    // a format that names itself stops after one expansion
    settings.shortDateFormat = QStringLiteral("c d");
    // The outer c expands to c d; the inner c prints nothing, so the midnight date leaves a space
    // and day 7.
    EXPECT_EQ(FormatDateTime(u"c", EncodeDate(2026, 3, 7), settings), " 7");
}

TEST(DateTimePictureTest, EpochAndNegativeDates)
{
    // Day 0 is 1899-12-30. For a negative value the whole part picks the day and the fraction's
    // size the time, so -1.25 is 1899-12-29 at a quarter day, 06:00. Rounding to the nearest
    // millisecond carries, so 0.6 ms after 59.999 s gives 13:06:00.000.
    ExpectCases(FormatSettings::Posix(),
                {
                    {u"yyyy-mm-dd hh:nn", 0.0, u"1899-12-30 00:00"},
                    {u"yyyy-mm-dd hh:nn", -1.25, u"1899-12-29 06:00"},
                    {u"yyyy-mm-dd hh:nn", -1.75, u"1899-12-29 18:00"},
                    {u"yyyy-mm-dd hh:nn:ss.zzz", 2.0 - 0.2 / kMillisecondsPerDay, u"1900-01-01 00:00:00.000"},
                    {u"hh:nn:ss.zzz", At(2026, 3, 7, 13, 5, 59, 999) + 0.6 / kMillisecondsPerDay, u"13:06:00.000"},
                });
}

TEST(DateTimePictureTest, InvalidValuesGiveEmptyText)
{
    const FormatSettings posix = FormatSettings::Posix();
    // NaN, infinity and values as far out as -1e9 and 1e12 give empty text, not a partial date.
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e9, 1e12}) {
        EXPECT_TRUE(FormatDateTime(u"hh:nn:ss M/d/yy", value, posix).isEmpty()) << value;
    }
}

// Every short picture over the characters that mean something, so malformed
// pictures (lone quotes, a cut "am/pm") are covered.
TEST(DateTimePictureTest, AnyShortPictureFormats)
{
    FormatSettings settings = FormatSettings::Posix();
    // shortDateFormat refers to c, which expands to the short date itself, so the size bound also
    // shows that expansion stops instead of recursing.
    settings.shortDateFormat = QStringLiteral("c t dddddd");
    ForEachShortPicture(u"dmyhnszacpt/:\"'A", 4, [&](const QString &picture) {
        for (const double value : {-1.75, kLabelTime, kMaxDateTime})
            ASSERT_LT(FormatDateTime(picture, value, settings).size(), 160) << picture.toStdString();
    });
}

} // namespace
} // namespace kyr
