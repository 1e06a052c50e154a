#include "platform/datetime_picture.h"

#include "platform/text_append.h"

#include <QLatin1StringView>

namespace kyr {
namespace {

constexpr QLatin1StringView kLongDayNames[] = {
    QLatin1StringView("Sunday"),   QLatin1StringView("Monday"), QLatin1StringView("Tuesday"),
    QLatin1StringView("Wednesday"), QLatin1StringView("Thursday"), QLatin1StringView("Friday"),
    QLatin1StringView("Saturday"),
};

constexpr QLatin1StringView kLongMonthNames[] = {
    QLatin1StringView("January"),  QLatin1StringView("February"), QLatin1StringView("March"),
    QLatin1StringView("April"),    QLatin1StringView("May"),      QLatin1StringView("June"),
    QLatin1StringView("July"),     QLatin1StringView("August"),   QLatin1StringView("September"),
    QLatin1StringView("October"),  QLatin1StringView("November"), QLatin1StringView("December"),
};

constexpr int kShortNameLength = 3;
// Formats expand inside a picture ("c", "t") only this deep, so a locale
// format that names itself cannot recurse without end.
constexpr int kMaxExpansionDepth = 1;

char16_t Lower(QChar c)
{
    const char16_t unit = c.unicode();
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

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

qsizetype RunLength(QStringView text, qsizetype at)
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
    const qsizetype close = text.indexOf(text[at], at + 1);
    const qsizetype end = close < 0 ? text.size() : close;
    const QStringView quoted = text.sliced(at + 1, end - at - 1);
    at = close < 0 ? text.size() : close + 1;
    return quoted;
}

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

class DateTimeWriter
{
public:
    DateTimeWriter(QString &out, const DateTimeParts &parts, const FormatSettings &settings)
        : out_(out)
        , parts_(parts)
        , settings_(settings)
    {
    }

    void Write(QStringView picture, int depth);

private:
    // Handles the letter run at `at`; returns the index after it.
    qsizetype WriteSpecifier(QStringView picture, qsizetype at, int depth);
    qsizetype WriteAmPm(QStringView picture, qsizetype at);
    void Expand(QStringView format, int depth);

    QString &out_;
    const DateTimeParts &parts_;
    const FormatSettings &settings_;
    bool twelveHourClock_ = false;
    bool lastWasHour_ = false;
};

void DateTimeWriter::Write(QStringView picture, int depth)
{
    const bool outerTwelveHourClock = twelveHourClock_;
    twelveHourClock_ = HasAmPmPart(picture);
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == u'"' || c == u'\'') {
            out_ += TakeQuotedText(picture, i);
        } else if (c == u'/') {
            out_ += settings_.dateSeparator;
            ++i;
        } else if (c == u':') {
            out_ += settings_.timeSeparator;
            ++i;
        } else {
            i = WriteSpecifier(picture, i, depth);
        }
    }
    twelveHourClock_ = outerTwelveHourClock;
}

void DateTimeWriter::Expand(QStringView format, int depth)
{
    if (depth < kMaxExpansionDepth)
        Write(format, depth + 1);
}

qsizetype DateTimeWriter::WriteSpecifier(QStringView picture, qsizetype at, int depth)
{
    const char16_t letter = Lower(picture[at]);
    const qsizetype run = RunLength(picture, at);
    const bool afterHour = lastWasHour_;
    lastWasHour_ = false;
    const TimeOfDay &time = parts_.time;
    switch (letter) {
    case u'c':
        Expand(settings_.shortDateFormat, depth);
        if (time != TimeOfDay{}) {
            out_ += u' ';
            Expand(settings_.longTimeFormat, depth);
        }
        return at + 1;
    case u'd':
        if (run <= 2)
            AppendDecimal(out_, parts_.date.day, static_cast<int>(run));
        else if (run == 3)
            out_ += kLongDayNames[parts_.dayOfWeek - 1].first(kShortNameLength);
        else if (run == 4)
            out_ += kLongDayNames[parts_.dayOfWeek - 1];
        else
            Expand(settings_.shortDateFormat, depth);
        return at + run;
    case u'm':
        if (run <= 2 && afterHour)
            AppendDecimal(out_, time.minute, static_cast<int>(run));
        else if (run <= 2)
            AppendDecimal(out_, parts_.date.month, static_cast<int>(run));
        else if (run == 3)
            out_ += kLongMonthNames[parts_.date.month - 1].first(kShortNameLength);
        else
            out_ += kLongMonthNames[parts_.date.month - 1];
        return at + run;
    case u'y':
        if (run <= 2)
            AppendDecimal(out_, parts_.date.year % 100, 2);
        else
            AppendDecimal(out_, parts_.date.year, 4);
        return at + run;
    case u'h': {
        int hour = time.hour;
        if (twelveHourClock_) {
            hour %= 12;
            if (hour == 0)
                hour = 12;
        }
        AppendDecimal(out_, hour, run >= 2 ? 2 : 1);
        lastWasHour_ = true;
        return at + run;
    }
    case u'n':
        AppendDecimal(out_, time.minute, run >= 2 ? 2 : 1);
        return at + run;
    case u's':
        AppendDecimal(out_, time.second, run >= 2 ? 2 : 1);
        return at + run;
    case u'z':
        AppendDecimal(out_, time.millisecond, run >= 3 ? 3 : 1);
        return at + run;
    case u't':
        Expand(run == 1 ? settings_.shortTimeFormat : settings_.longTimeFormat, depth);
        return at + qMin<qsizetype>(run, 2);
    case u'a': {
        const qsizetype next = WriteAmPm(picture, at);
        if (next == at + 1)
            lastWasHour_ = afterHour; // a plain letter a
        return next;
    }
    default:
        out_ += picture[at];
        lastWasHour_ = afterHour; // literals do not separate "h" from "m"
        return at + 1;
    }
}

qsizetype DateTimeWriter::WriteAmPm(QStringView picture, qsizetype at)
{
    const bool afternoon = parts_.time.hour >= 12;
    if (StartsWithNoCase(picture, at, QLatin1StringView("am/pm"))) {
        out_ += picture.mid(afternoon ? at + 3 : at, 2);
        return at + 5;
    }
    if (StartsWithNoCase(picture, at, QLatin1StringView("a/p"))) {
        out_ += picture[afternoon ? at + 2 : at];
        return at + 3;
    }
    if (StartsWithNoCase(picture, at, QLatin1StringView("ampm"))) {
        out_ += afternoon ? settings_.pmText : settings_.amText;
        return at + 4;
    }
    out_ += picture[at];
    return at + 1;
}

} // namespace

QString FormatDateTime(QStringView picture, TDateTime value, const FormatSettings &settings)
{
    QString text;
    if (!IsValidDateTime(value))
        return text;
    const DateTimeParts parts = DecodeDateTime(value);
    text.reserve(picture.size() + 24);
    DateTimeWriter writer(text, parts, settings);
    writer.Write(picture.isEmpty() ? QStringView(u"c") : picture, 0);
    return text;
}

} // namespace kyr
