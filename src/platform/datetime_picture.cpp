/*
 * Expands a date-time picture into text. FormatDateTime decodes the value once, then a
 * DateTimeWriter walks the picture, copying quoted text and separators and handing each letter run
 * to WriteSpecifier. "c", "t" and "ddddd" re-enter Write with a locale format one level deeper.
 * Write saves and restores the twelve-hour flag, so an expanded format follows its own am/pm rule.
 * The writer also remembers whether the last specifier was an hour, which decides whether "m"
 * writes a minute or a month.
 */
#include "platform/datetime_picture.h"

#include "platform/text_append.h"

#include <QLatin1StringView>

namespace kyr {
namespace {

constexpr QLatin1StringView kLongDayNames[] = {
    QLatin1StringView("Sunday"),    QLatin1StringView("Monday"),   QLatin1StringView("Tuesday"),
    QLatin1StringView("Wednesday"), QLatin1StringView("Thursday"), QLatin1StringView("Friday"),
    QLatin1StringView("Saturday"),
};

constexpr QLatin1StringView kLongMonthNames[] = {
    QLatin1StringView("January"), QLatin1StringView("February"), QLatin1StringView("March"),
    QLatin1StringView("April"),   QLatin1StringView("May"),      QLatin1StringView("June"),
    QLatin1StringView("July"),    QLatin1StringView("August"),   QLatin1StringView("September"),
    QLatin1StringView("October"), QLatin1StringView("November"), QLatin1StringView("December"),
};

// "ddd" and "mmm" write the first three letters of the long names.
constexpr int kShortNameLength = 3;
// Formats expand inside a picture ("c", "t") only this deep, so a locale
// format that names itself cannot recurse without end.
constexpr int kMaxExpansionDepth = 1;

// Lowers only ASCII A-Z and returns every other code unit unchanged, which is enough because every
// letter and keyword compared here is ASCII.
char16_t Lower(QChar c)
{
    const char16_t unit = c.unicode();
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

// `lowerWord` must already be lower case. The result is false when fewer characters remain after
// `at` than the word has.
bool StartsWithNoCase(QStringView text, qsizetype at, QLatin1StringView lowerWord)
{
    if (text.size() - at < lowerWord.size())
        return false;
    for (qsizetype k = 0; k < lowerWord.size(); ++k) {
        if (Lower(text[at + k]) != static_cast<char16_t>(lowerWord[k].unicode()))
            return false;
    }
    return true;
}

// Case is ignored, so "Mm" is a run of two. `at` must be inside the text.
qsizetype RunLengthIgnoringCase(QStringView text, qsizetype at)
{
    const char16_t letter = Lower(text[at]);
    qsizetype end = at + 1;
    while (end < text.size() && Lower(text[end]) == letter)
        ++end;
    return end - at;
}

// The text between the quote at `at` and its closing quote (or the end of
// the picture when the quote is not closed); moves `at` past it.
QStringView TakeQuotedText(QStringView text, qsizetype &at)
{
    // Searches for the same quote character, so a double quote is closed only by a double quote
    // and may contain single quotes.
    const qsizetype close = text.indexOf(text[at], at + 1);
    const qsizetype end = close < 0 ? text.size() : close;
    const QStringView quoted = text.sliced(at + 1, end - at - 1);
    at = close < 0 ? text.size() : close + 1;
    return quoted;
}

// A bare "a" does not count, and quoted keywords are skipped: "h:nn a/p" gives true, but "'am/pm'
// h" gives false.
bool HasAmPmPart(QStringView picture)
{
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == u'"' || c == u'\'') {
            TakeQuotedText(picture, i);
            continue;
        }
        if (Lower(c) == u'a'
            && (StartsWithNoCase(picture, i, QLatin1StringView("am/pm"))
                || StartsWithNoCase(picture, i, QLatin1StringView("a/p"))
                || StartsWithNoCase(picture, i, QLatin1StringView("ampm"))))
            return true;
        ++i;
    }
    return false;
}

// Holds references to the output, parts and settings, so it must not outlive them.
class DateTimeWriter
{
public:
    DateTimeWriter(QString &out, const DateTimeParts &parts, const FormatSettings &settings)
        : m_out(out)
        , m_parts(parts)
        , m_settings(settings)
    {
    }

    void Write(QStringView picture, int depth);

private:
    // Handles the letter run at `at`; returns the index after it.
    qsizetype WriteSpecifier(QStringView picture, qsizetype at, int depth);
    qsizetype WriteAmPm(QStringView picture, qsizetype at);
    void Expand(QStringView format, int depth);

    QString &m_out;
    const DateTimeParts &m_parts;
    const FormatSettings &m_settings;
    // Whether the picture now being written has an am/pm part; Write sets it for each nesting
    // level.
    bool m_twelveHourClock = false;
    // Set after an "h" run and read by the next specifier to choose between minute and month.
    bool m_lastWasHour = false;
};

void DateTimeWriter::Write(QStringView picture, int depth)
{
    // Expand calls Write recursively, so the outer picture's flag is restored once the inner
    // format is done.
    const bool outerTwelveHourClock = m_twelveHourClock;
    m_twelveHourClock = HasAmPmPart(picture);
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == u'"' || c == u'\'') {
            m_out += TakeQuotedText(picture, i);
        } else if (c == u'/') {
            m_out += m_settings.dateSeparator;
            ++i;
        } else if (c == u':') {
            m_out += m_settings.timeSeparator;
            ++i;
        } else {
            // WriteSpecifier always returns an index past `at`, so the loop always advances.
            i = WriteSpecifier(picture, i, depth);
        }
    }
    m_twelveHourClock = outerTwelveHourClock;
}

void DateTimeWriter::Expand(QStringView format, int depth)
{
    // With a limit of 1, the top-level picture can expand a locale format, but "c" or "t" inside
    // that format writes nothing.
    if (depth < kMaxExpansionDepth)
        Write(format, depth + 1);
}

qsizetype DateTimeWriter::WriteSpecifier(QStringView picture, qsizetype at, int depth)
{
    const char16_t letter = Lower(picture[at]);
    const qsizetype run = RunLengthIgnoringCase(picture, at);
    // The flag is cleared so that only the very next specifier sees it; literals and a plain "a"
    // put it back.
    const bool afterHour = m_lastWasHour;
    m_lastWasHour = false;
    const TimeOfDay &time = m_parts.time;
    switch (letter) {
    case u'c':
        Expand(m_settings.shortDateFormat, depth);
        // A time equal to a default TimeOfDay adds no space and no time part.
        if (time != TimeOfDay{}) {
            m_out += u' ';
            Expand(m_settings.longTimeFormat, depth);
        }
        // Only one letter is consumed, so "cc" writes the whole expansion twice.
        return at + 1;
    case u'd':
        if (run <= 2)
            AppendDecimal(m_out, m_parts.date.day, static_cast<int>(run));
        else if (run == 3)
            m_out += kLongDayNames[m_parts.dayOfWeek - 1].first(kShortNameLength);
        else if (run == 4)
            m_out += kLongDayNames[m_parts.dayOfWeek - 1];
        else
            Expand(m_settings.shortDateFormat, depth);
        return at + run;
    case u'm':
        // In "hh:mm" the ':' is handled in Write without touching the flag, and in "h mm" the
        // space restores it, so both write minutes.
        if (run <= 2 && afterHour)
            AppendDecimal(m_out, time.minute, static_cast<int>(run));
        else if (run <= 2)
            AppendDecimal(m_out, m_parts.date.month, static_cast<int>(run));
        else if (run == 3)
            m_out += kLongMonthNames[m_parts.date.month - 1].first(kShortNameLength);
        else
            m_out += kLongMonthNames[m_parts.date.month - 1];
        return at + run;
    case u'y':
        if (run <= 2)
            AppendDecimal(m_out, m_parts.date.year % 100, 2);
        else
            AppendDecimal(m_out, m_parts.date.year, 4);
        return at + run;
    case u'h': {
        int hour = time.hour;
        if (m_twelveHourClock) {
            // On the twelve-hour clock, 0 becomes 12, 13 becomes 1, and 12 stays 12.
            hour %= 12;
            if (hour == 0)
                hour = 12;
        }
        AppendDecimal(m_out, hour, run >= 2 ? 2 : 1);
        m_lastWasHour = true;
        return at + run;
    }
    case u'n':
        AppendDecimal(m_out, time.minute, run >= 2 ? 2 : 1);
        return at + run;
    case u's':
        AppendDecimal(m_out, time.second, run >= 2 ? 2 : 1);
        return at + run;
    case u'z':
        AppendDecimal(m_out, time.millisecond, run >= 3 ? 3 : 1);
        return at + run;
    case u't':
        Expand(run == 1 ? m_settings.shortTimeFormat : m_settings.longTimeFormat, depth);
        // At most two letters are taken, so "ttt" writes the long time format and then the short
        // one.
        return at + qMin<qsizetype>(run, 2);
    case u'a': {
        const qsizetype next = WriteAmPm(picture, at);
        // WriteAmPm advances by one only when no keyword matched.
        if (next == at + 1)
            m_lastWasHour = afterHour; // a plain letter a
        return next;
    }
    default:
        m_out += picture[at];
        m_lastWasHour = afterHour; // literals do not separate "h" from "m"
        return at + 1;
    }
}

qsizetype DateTimeWriter::WriteAmPm(QStringView picture, qsizetype at)
{
    const bool afternoon = m_parts.time.hour >= 12;
    if (StartsWithNoCase(picture, at, QLatin1StringView("am/pm"))) {
        // The letters are copied from the picture itself, so "AM/PM" writes "AM" or "PM" and
        // "am/pm" writes "am" or "pm".
        m_out += picture.mid(afternoon ? at + 3 : at, 2);
        return at + 5;
    }
    if (StartsWithNoCase(picture, at, QLatin1StringView("a/p"))) {
        m_out += picture[afternoon ? at + 2 : at];
        return at + 3;
    }
    if (StartsWithNoCase(picture, at, QLatin1StringView("ampm"))) {
        m_out += afternoon ? m_settings.pmText : m_settings.amText;
        return at + 4;
    }
    m_out += picture[at];
    return at + 1;
}

} // namespace

QString FormatDateTime(QStringView picture, TDateTime value, const FormatSettings &settings)
{
    QString text;
    // An invalid value gives an empty text, whatever the picture.
    if (!IsValidDateTime(value))
        return text;
    const DateTimeParts parts = DecodeDateTime(value);
    text.reserve(picture.size() + 24);
    DateTimeWriter writer(text, parts, settings);
    // An empty picture is written as "c".
    writer.Write(picture.isEmpty() ? QStringView(u"c") : picture, 0);
    return text;
}

} // namespace kyr
