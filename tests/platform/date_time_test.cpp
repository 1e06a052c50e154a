/*
 * Checks TDateTime as a serial number of days from 1899-12-30, with the fraction holding the time
 * of day. The cases cover encoding and decoding dates and times, agreement with QDate, millisecond
 * rounding with carry, rejection of bad fields, clamping of out-of-range values, and conversions
 * with local QDateTime and SystemClock.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kyr {
namespace {

struct DayCase
{
    double serial;
    CivilDate date;
};

// 60 is 1900-02-28 and 61 is 1900-03-01, so no 29 February 1900 exists. The range runs from
// -693593 (0001-01-01) to 2958465 (9999-12-31).
const DayCase kDayCases[] = {
    {0, {1899, 12, 30}},       {1, {1899, 12, 31}},   {2, {1900, 1, 1}},      {60, {1900, 2, 28}},
    {61, {1900, 3, 1}},        {36526, {2000, 1, 1}}, {36585, {2000, 2, 29}}, {45292, {2024, 1, 1}},
    {46088, {2026, 3, 7}},     {-1, {1899, 12, 29}},  {-365, {1898, 12, 30}}, {-693593, {1, 1, 1}},
    {2958465, {9999, 12, 31}},
};

TEST(DateTimeTest, EncodesAndDecodesDays)
{
    for (const DayCase &c : kDayCases) {
        EXPECT_EQ(EncodeDate(c.date.year, c.date.month, c.date.day), c.serial);
        EXPECT_EQ(DecodeDate(c.serial), c.date) << c.serial;
    }
}

TEST(DateTimeTest, AgreesWithQDateOverCenturies)
{
    const QDate epoch(1899, 12, 30);
    // Stepping by 97 days across 800 years varies the day, the month and the weekday together.
    for (QDate date(1600, 1, 1); date.year() < 2400; date = date.addDays(97)) {
        const double serial = static_cast<double>(epoch.daysTo(date));
        ASSERT_EQ(EncodeDate(date.year(), date.month(), date.day()), serial) << qPrintable(date.toString());
        const CivilDate decoded = DecodeDate(serial);
        ASSERT_EQ(QDate(decoded.year, decoded.month, decoded.day), date);
        // Qt numbers Monday to Sunday as 1 to 7, and dayOfWeek is expected as Sunday 1 through
        // Saturday 7. For example, a Qt Sunday (7) becomes 7 % 7 + 1 = 1.
        ASSERT_EQ(DecodeDateTime(serial).dayOfWeek, date.dayOfWeek() % 7 + 1);
    }
}

TEST(DateTimeTest, FractionIsTimeOfDayOnBothSidesOfTheEpoch)
{
    const struct
    {
        CivilDate date;
        TimeOfDay time;
        double serial;
    } cases[] = {
        {{2026, 3, 7}, {13, 5, 9, 0}, 46088 + 47109.0 / 86400},
        {{1899, 12, 30}, {6, 0, 0, 0}, 0.25},
        {{1899, 12, 29}, {6, 0, 0, 0}, -1.25},
        {{1899, 12, 29}, {18, 0, 0, 0}, -1.75},
        {{1899, 12, 28}, {12, 0, 0, 0}, -2.5},
        {{1800, 6, 1}, {23, 59, 59, 999}, -36371 - 86399999.0 / 86400000},
    };
    for (const auto &c : cases) {
        const TDateTime encoded
            = CombineDateTime(EncodeDate(c.date.year, c.date.month, c.date.day),
                              EncodeTime(c.time.hour, c.time.minute, c.time.second, c.time.millisecond));
        EXPECT_DOUBLE_EQ(encoded, c.serial);
        const DateTimeParts parts = DecodeDateTime(c.serial);
        EXPECT_EQ(parts.date, c.date) << c.serial;
        EXPECT_EQ(parts.time, c.time) << c.serial;
    }
}

TEST(DateTimeTest, RoundsToWholeMillisecondsWithCarry)
{
    const double halfMs = 0.5 / kMillisecondsPerDay;
    const struct
    {
        double serial;
        CivilDate date;
        TimeOfDay time;
    } cases[] = {
        // 13:05:59.9996 is 13:06:00.000, never a 60th second
        {46088 + (47159.9996) / 86400, {2026, 3, 7}, {13, 6, 0, 0}},
        {46088 + 1 - 0.4 * halfMs, {2026, 3, 8}, {0, 0, 0, 0}},
        {-1 - (1 - 0.4 * halfMs), {1899, 12, 30}, {0, 0, 0, 0}},
        {46088 + EncodeTime(8, 0, 0, 250) + 1.2 * halfMs, {2026, 3, 7}, {8, 0, 0, 251}},
        {46088 + EncodeTime(8, 0, 0, 250) + 0.8 * halfMs, {2026, 3, 7}, {8, 0, 0, 250}},
    };
    for (const auto &c : cases) {
        const DateTimeParts parts = DecodeDateTime(c.serial);
        EXPECT_EQ(parts.date, c.date) << c.serial;
        EXPECT_EQ(parts.time, c.time) << c.serial;
    }
}

TEST(DateTimeTest, EveryMillisecondOfADayRoundTrips)
{
    const TDateTime day = EncodeDate(2026, 3, 7);
    // A step of 997 is not a multiple of 1000, so the millisecond, second and minute fields all
    // take many different values.
    for (int ms = 0; ms < 86400000; ms += 997) {
        const TimeOfDay expected{ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
        const TDateTime value = day + EncodeTime(expected.hour, expected.minute, expected.second, expected.millisecond);
        ASSERT_EQ(DecodeTime(value), expected) << ms;
    }
}

TEST(DateTimeTest, RejectsInvalidFields)
{
    EXPECT_THROW(EncodeDate(2023, 2, 29), std::invalid_argument);
    // 1900 is not a leap year, because it is a century not divisible by 400, while 2024 is. Year 0
    // and out-of-range time fields all throw.
    EXPECT_THROW(EncodeDate(1900, 2, 29), std::invalid_argument);
    EXPECT_THROW(EncodeDate(0, 1, 1), std::invalid_argument);
    EXPECT_THROW(EncodeDate(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), std::invalid_argument);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), std::invalid_argument);
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

TEST(DateTimeTest, OutOfRangeValuesDecodeWithoutHarm)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(IsValidDateTime(std::nan("")));
    EXPECT_FALSE(IsValidDateTime(kInf));
    EXPECT_FALSE(IsValidDateTime(1e300));
    EXPECT_TRUE(IsValidDateTime(kMaxDateTime));
    // Decoding clamps instead of failing: NaN gives the epoch day, +infinity gives 9999-12-31 and
    // -1e300 gives 0001-01-01.
    EXPECT_EQ(DecodeDate(std::nan("")), (CivilDate{1899, 12, 30}));
    EXPECT_EQ(DecodeDate(kInf), (CivilDate{9999, 12, 31}));
    EXPECT_EQ(DecodeDate(-1e300), (CivilDate{1, 1, 1}));
}

TEST(DateTimeTest, ConvertsLocalQDateTimeBothWays)
{
    const QDateTime local(QDate(2026, 3, 7), QTime(13, 5, 9, 123));
    const TDateTime serial = FromQDateTime(local);
    // The local wall-clock time is used as is: 13:05:09.123 is 47109.123 seconds into day 46088.
    EXPECT_DOUBLE_EQ(serial, 46088 + 47109.123 / 86400);
    EXPECT_EQ(ToQDateTime(serial), local);
    const QDateTime beforeEpoch(QDate(1899, 12, 29), QTime(6, 0));
    EXPECT_DOUBLE_EQ(FromQDateTime(beforeEpoch), -1.25);
}

TEST(DateTimeTest, SystemClockGivesLocalNow)
{
    const SystemClock clock;
    const TDateTime before = FromQDateTime(QDateTime::currentDateTime());
    const TDateTime now = clock.Now();
    const TDateTime after = FromQDateTime(QDateTime::currentDateTime());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    // A whole-number reading would mean Now dropped the time of day.
    EXPECT_NE(std::fmod(now, 1.0), 0.0); // carries the time of day
}

} // namespace
} // namespace kyr
