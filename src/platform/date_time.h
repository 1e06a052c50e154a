#pragma once

#include <QDateTime>

namespace kyr {

// A point in time as days since 30 December 1899, the fraction being the
// local time of day. Before that date the whole part counts backwards while
// the fraction still adds time of day: -1.25 is 29 December 1899, 06:00.
using TDateTime = double;

inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kMillisecondsPerDay = 86400000.0;
inline constexpr double kOneSecond = 1.0 / kSecondsPerDay;

// Range of dates the conversions handle: 1 January 0001 to 31 December 9999.
inline constexpr TDateTime kMinDateTime = -693593.0;
inline constexpr TDateTime kMaxDateTime = 2958466.0 - 1.0 / kMillisecondsPerDay;

struct CivilDate
{
    int year = 1899;
    int month = 12;
    int day = 30;

    friend bool operator==(const CivilDate &, const CivilDate &) = default;
};

struct TimeOfDay
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

// A date and time split into fields after rounding to whole milliseconds,
// so 59.9996 s becomes the next minute rather than a 60th second.
struct DateTimeParts
{
    CivilDate date;
    TimeOfDay time;
    int dayOfWeek = 7; // 1 = Sunday ... 7 = Saturday
};

bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond);
// Finite and within kMinDateTime to kMaxDateTime.
bool IsValidDateTime(TDateTime value);

// Both throw std::invalid_argument for fields out of range.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
// Joins a date from EncodeDate and a time from EncodeTime, keeping the sign
// rule for dates before 30 December 1899.
TDateTime CombineDateTime(TDateTime date, TDateTime time);

// Values outside the valid range are clamped into it; NaN reads as 0.
DateTimeParts DecodeDateTime(TDateTime value);
CivilDate DecodeDate(TDateTime value);
TimeOfDay DecodeTime(TDateTime value);

// Local time, both ways.
TDateTime FromQDateTime(const QDateTime &dateTime);
QDateTime ToQDateTime(TDateTime value);

// The program's source of the current local time; tests substitute their own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
};

// Local wall-clock time with milliseconds.
class SystemClock final : public Clock
{
public:
    TDateTime Now() const override;
};

} // namespace kyr
