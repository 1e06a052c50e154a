/*
 * Parses dates and times by hand, character by character, against the separators, AM/PM texts and
 * short date picture held in FormatSettings. Each Take helper moves a shared position forward and
 * reports failure with false rather than throwing. TakeWhole wraps them, so the whole text, blanks
 * aside, must be consumed, and the result is written only then. Dates follow the picture's order
 * of day, month and year, and two-digit years are placed near a reference year.
 */
#include "platform/date_time_parse.h"

#include <array>

namespace kyr {
namespace {

enum class DateField { Day, Month, Year };
using DateOrder = std::array<DateField, 3>;

constexpr int kHalfCentury = 50;
constexpr int kMaxYearDigits = 4;
constexpr int kMaxFieldDigits = 2;
constexpr int kMaxMillisecondDigits = 3;

qsizetype SkipBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at] == u' ')
        ++at;
    return at;
}

// Consumes `c` only when it comes next; on a mismatch `at` stays put.
bool Take(QStringView text, qsizetype &at, QChar c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// 1 to maxDigits decimal digits at `at`; `digits` gets how many were read.
bool TakeNumber(QStringView text, qsizetype &at, int maxDigits, int &number, int &digits)
{
    number = 0;
    digits = 0;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
        // A run longer than maxDigits fails the field rather than being split, so "123:00" does
        // not read as a time.
        if (++digits > maxDigits)
            return false;
        number = number * 10 + (text[at].unicode() - u'0');
        ++at;
    }
    return digits > 0;
}

// The order of day, month and year in a date picture such as "M/d/yy" or "dd.MM.yyyy"; month,
// day, year when the picture does not name all three.
DateOrder DateOrderOf(QStringView picture)
{
    DateOrder order{};
    int found = 0;
    bool seen[3] = {};
    bool quoted = false;
    // Letters inside quotes are literal text of the picture and are skipped.
    for (const QChar c : picture) {
        if (c == u'"' || c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        const char16_t letter = c.toLower().unicode();
        const DateField field = letter == u'd' ? DateField::Day : letter == u'm' ? DateField::Month : DateField::Year;
        // Only the first letter of each kind counts, so "dd.MM.yyyy" yields day, month, year.
        if ((letter == u'd' || letter == u'm' || letter == u'y') && !seen[int(field)]) {
            seen[int(field)] = true;
            order[std::size_t(found++)] = field;
        }
    }
    return found == 3 ? order : DateOrder{DateField::Month, DateField::Day, DateField::Year};
}

int FullYear(int year, int digits, int nearYear)
{
    if (digits > kMaxFieldDigits)
        return year;
    // Places a two-digit year within 50 years of nearYear. With nearYear 2024, 30 becomes 2030,
    // while 80 becomes 2080, exceeds 2074 and drops to 1980.
    int full = nearYear - nearYear % 100 + year;
    if (full > nearYear + kHalfCentury)
        full -= 100;
    else if (full <= nearYear - kHalfCentury)
        full += 100;
    return full;
}

bool TakeDate(QStringView text, qsizetype &at, TDateTime &date, const FormatSettings &settings, int nearYear)
{
    int values[3] = {};
    int yearDigits = 0;
    // values is indexed by field, not by position, so it ends up in day, month, year order
    // whatever the picture.
    const DateOrder order = DateOrderOf(settings.shortDateFormat);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The date separator is required between fields but not before the first.
        if (i > 0 && !Take(text, at, settings.dateSeparator))
            return false;
        const bool isYear = order[i] == DateField::Year;
        int digits = 0;
        if (!TakeNumber(text, at, isYear ? kMaxYearDigits : kMaxFieldDigits, values[int(order[i])], digits))
            return false;
        if (isYear)
            yearDigits = digits;
    }
    const int day = values[int(DateField::Day)];
    const int month = values[int(DateField::Month)];
    const int year = FullYear(values[int(DateField::Year)], yearDigits, nearYear);
    // Catches values such as day 31 in April or month 13, so EncodeDate never throws here.
    if (!IsValidDate(year, month, day))
        return false;
    date = EncodeDate(year, month, day);
    return true;
}

// Which half of the day an "AM" / "PM" part names: -1 none, 0 morning, 1 afternoon.
int TakeDayHalf(QStringView text, qsizetype &at, const FormatSettings &settings)
{
    const QStringView rest = text.sliced(at);
    // The configured texts are tried first, and "am" before "a", so "am" is never taken as "a"
    // followed by a stray "m".
    const std::array<std::pair<QStringView, int>, 6> parts{{
        {settings.amText, 0},
        {settings.pmText, 1},
        {u"am", 0},
        {u"pm", 1},
        {u"a", 0},
        {u"p", 1},
    }};
    for (const auto &[part, half] : parts) {
        // An empty configured text is skipped, since every string starts with it.
        if (!part.isEmpty() && rest.startsWith(part, Qt::CaseInsensitive)) {
            at += part.size();
            return half;
        }
    }
    return -1;
}

bool TakeTime(QStringView text, qsizetype &at, TDateTime &time, const FormatSettings &settings)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int digits = 0;
    if (!TakeNumber(text, at, kMaxFieldDigits, hour, digits) || !Take(text, at, settings.timeSeparator)
        || !TakeNumber(text, at, kMaxFieldDigits, minute, digits))
        return false;
    if (Take(text, at, settings.timeSeparator)) {
        if (!TakeNumber(text, at, kMaxFieldDigits, second, digits))
            return false;
        // Either a dot or the locale's decimal separator starts the fraction of a second.
        if (Take(text, at, u'.') || Take(text, at, settings.decimalSeparator)) {
            if (!TakeNumber(text, at, kMaxMillisecondDigits, millisecond, digits))
                return false;
            for (; digits < kMaxMillisecondDigits; ++digits)
                millisecond *= 10; // ".5" is half a second
        }
    }
    // Blanks before the AM/PM part are consumed only if such a part follows; otherwise the
    // position returns to just after the time.
    const qsizetype beforeHalf = at;
    at = SkipBlanks(text, at);
    const int half = TakeDayHalf(text, at, settings);
    if (half < 0) {
        at = beforeHalf;
    } else {
        if (hour < 1 || hour > 12)
            return false;
        // With a day half, 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes 13.
        hour = hour % 12 + 12 * half;
    }
    if (!IsValidTime(hour, minute, second, millisecond))
        return false;
    time = EncodeTime(hour, minute, second, millisecond);
    return true;
}

// Runs `take` over the whole text, blanks around it allowed.
template <typename Take>
bool TakeWhole(QStringView text, TDateTime &value, Take take)
{
    qsizetype at = SkipBlanks(text, 0);
    TDateTime parsed = 0;
    // The blanks after the match must reach the end, so any trailing text makes the whole parse
    // fail.
    if (!take(at, parsed) || SkipBlanks(text, at) != text.size())
        return false;
    value = parsed;
    return true;
}

} // namespace

bool TryStrToTime(QStringView text, TDateTime &value, const FormatSettings &settings)
{
    return TakeWhole(text, value, [&](qsizetype &at, TDateTime &time) { return TakeTime(text, at, time, settings); });
}

bool TryStrToDate(QStringView text, TDateTime &value, const FormatSettings &settings, int nearYear)
{
    return TakeWhole(text, value,
                     [&](qsizetype &at, TDateTime &date) { return TakeDate(text, at, date, settings, nearYear); });
}

bool TryStrToDateTime(QStringView text, TDateTime &value, const FormatSettings &settings, int nearYear)
{
    return TakeWhole(text, value, [&](qsizetype &at, TDateTime &dateTime) {
        TDateTime date = 0;
        if (!TakeDate(text, at, date, settings, nearYear))
            return false;
        const qsizetype afterDate = at;
        at = SkipBlanks(text, at);
        TDateTime time = 0;
        // With no blank after the date, nothing more may follow, and TakeWhole rejects any
        // leftover; blanks running to the end also give the date alone.
        if (at == afterDate || at == text.size()) {
            dateTime = date;
            return true;
        }
        if (!TakeTime(text, at, time, settings))
            return false;
        dateTime = CombineDateTime(date, time);
        return true;
    });
}

} // namespace kyr
