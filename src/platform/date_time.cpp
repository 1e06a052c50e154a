/*
 * Converts between TDateTime day numbers and calendar fields. Encoding counts days from 1 January
 * 1970 and shifts them by the 25569 days between the two epochs. Decoding clamps the value, splits
 * off whole days, rounds the fraction to milliseconds, and turns the day number back into year,
 * month and day. For negative values the fraction is read by its absolute size, matching the sign
 * rule CombineDateTime uses when joining.
 */
#include "platform/date_time.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace kyr {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kDaysFrom1970To1899_12_30 = -25569;

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // kDays is indexed by month - 1, so callers must keep month within 1 to 12, as IsValidDate
    // does before calling.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1 January 1970 in the proleptic Gregorian calendar
// (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Example: 1 January 1970 gives y 1969, era 4, year of era 369, day of year 306 and day of era
    // 135080; 4 × 146097 + 135080 − 719468 is 0.
    return std::int64_t{era} * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    // Rounds the era down for negative counts, where plain division would round toward zero.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = static_cast<int>(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

TDateTime ClampToValidRange(TDateTime value)
{
    // NaN fails every comparison and would slip through the range checks, so it is caught first.
    if (std::isnan(value))
        return 0.0;
    if (value < kMinDateTime)
        return kMinDateTime;
    if (value > kMaxDateTime)
        return kMaxDateTime;
    return value;
}

} // namespace

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0
        && millisecond < 1000;
}

bool IsValidDateTime(TDateTime value)
{
    return std::isfinite(value) && value >= kMinDateTime && value <= kMaxDateTime;
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        throw std::invalid_argument("Invalid date");
    // Example: 1 January 1970 is day 0 counted from 1970, so it encodes as 0 − (−25569) = 25569.
    return static_cast<double>(DaysFromCivil(year, month, day) - kDaysFrom1970To1899_12_30);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    if (!IsValidTime(hour, minute, second, millisecond))
        throw std::invalid_argument("Invalid time");
    const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(ms) / kMillisecondsPerDay;
}

TDateTime CombineDateTime(TDateTime date, TDateTime time)
{
    // Example: date −1 and time 0.25 give −1.25, which is 29 December 1899 at 06:00; adding them
    // would give −0.75, which reads as 30 December at 18:00.
    return date < 0 ? date - time : date + time;
}

DateTimeParts DecodeDateTime(TDateTime value)
{
    value = ClampToValidRange(value);
    const double wholeDays = std::trunc(value);
    // The absolute value matters here: for −1.25 the fraction −0.25 gives 21600000 ms, which is
    // 06:00, in line with CombineDateTime.
    std::int64_t msOfDay = std::llround(std::fabs(value - wholeDays) * kMillisecondsPerDay);
    // A time of day that rounds up to midnight starts the next calendar day,
    // which is one day later whatever the sign of the number.
    std::int64_t dayNumber = static_cast<std::int64_t>(wholeDays) + kDaysFrom1970To1899_12_30;
    // Example: 0.9999999999 rounds to 86400000 ms and becomes 00:00:00.000 of 31 December 1899.
    if (msOfDay >= kMsPerDay) {
        msOfDay -= kMsPerDay;
        ++dayNumber;
    }
    DateTimeParts parts;
    parts.date = CivilFromDays(dayNumber);
    parts.time.millisecond = static_cast<int>(msOfDay % 1000);
    parts.time.second = static_cast<int>(msOfDay / 1000 % 60);
    parts.time.minute = static_cast<int>(msOfDay / 60000 % 60);
    parts.time.hour = static_cast<int>(msOfDay / 3600000);
    // 1 January 1970 was a Thursday (5 when Sunday is 1).
    const std::int64_t weekday = (dayNumber + 4) % 7;
    // % keeps the sign of a negative day number, so a negative remainder is lifted into 0 to 6
    // first.
    parts.dayOfWeek = static_cast<int>(weekday < 0 ? weekday + 7 : weekday) + 1;
    return parts;
}

CivilDate DecodeDate(TDateTime value)
{
    return DecodeDateTime(value).date;
}

TimeOfDay DecodeTime(TDateTime value)
{
    return DecodeDateTime(value).time;
}

TDateTime FromQDateTime(const QDateTime &dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    // The millisecond count is an int divided by a double, so the fraction of the day is not
    // truncated.
    return CombineDateTime(EncodeDate(date.year(), date.month(), date.day()),
                           time.msecsSinceStartOfDay() / kMillisecondsPerDay);
}

QDateTime ToQDateTime(TDateTime value)
{
    const DateTimeParts parts = DecodeDateTime(value);
    return QDateTime(QDate(parts.date.year, parts.date.month, parts.date.day),
                     QTime(parts.time.hour, parts.time.minute, parts.time.second, parts.time.millisecond));
}

TDateTime SystemClock::Now() const
{
    return FromQDateTime(QDateTime::currentDateTime());
}

} // namespace kyr
