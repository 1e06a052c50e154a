/*
 * Builds FormatSettings from a QLocale. It reads Qt's short date format and its short and long
 * time formats. Each separator is taken as the first character outside quotes that is not a
 * letter, digit or space. Qt's format letters are then rewritten into the picture convention: the
 * found separator becomes "/" or ":", and other literals that the picture writer would misread are
 * quoted. A format that comes out empty falls back to its POSIX value.
 */
#include "platform/format_settings.h"

namespace kyr {
namespace {

enum class FormatKind { Date, Time };

bool IsSeparatorCandidate(QChar c)
{
    // Invisible formatting characters and the quote are rejected, so neither is taken as a
    // separator.
    return !c.isLetterOrNumber() && !c.isSpace() && c.category() != QChar::Other_Format && c != u'\'';
}

// The first separator-like character outside quoted text, or the fallback.
QChar FindSeparator(QStringView qtFormat, QChar fallback)
{
    // Each quote toggles the state, so a doubled quote "''" leaves it unchanged.
    bool quoted = false;
    for (const QChar c : qtFormat) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && IsSeparatorCandidate(c))
            return c;
    }
    return fallback;
}

void AppendLiteral(QString &picture, QChar c)
{
    // Letters, "/", ":" and "'" are wrapped in double quotes, so the writer prints them instead of
    // reading them as specifiers, separators or a quote. A double quote itself is wrapped in
    // single quotes.
    if (c.isLetter() || c == u'/' || c == u':' || c == u'\'') {
        picture += u'"';
        picture += c;
        picture += u'"';
    } else if (c == u'"') {
        picture += QStringLiteral("'\"'");
    } else {
        picture += c;
    }
}

qsizetype RunLength(QStringView text, qsizetype start)
{
    qsizetype end = start + 1;
    while (end < text.size() && text[end] == text[start])
        ++end;
    return end - start;
}

// Qt's date/time format letters (QLocale::dateFormat/timeFormat) in the
// picture convention of the program.
QString PictureFromQtFormat(QStringView qtFormat, FormatKind kind, QChar separator)
{
    QString picture;
    for (qsizetype i = 0; i < qtFormat.size();) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            const qsizetype close = qtFormat.indexOf(u'\'', i + 1);
            // An empty pair "''" stands for one quote character.
            if (close == i + 1) {
                AppendLiteral(picture, c); // '' is a quote character
            } else {
                const qsizetype end = close < 0 ? qtFormat.size() : close;
                for (const QChar quotedChar : qtFormat.mid(i + 1, end - i - 1))
                    AppendLiteral(picture, quotedChar);
            }
            i = close < 0 ? qtFormat.size() : close + 1;
            continue;
        }
        const qsizetype run = RunLength(qtFormat, i);
        const int shortRun = static_cast<int>(qMin<qsizetype>(run, 2));
        switch (c.unicode()) {
        case u'd':
            // Runs are capped at four, because five d's mean the short date format in a picture.
            picture += QString(static_cast<int>(qMin<qsizetype>(run, 4)), u'd');
            break;
        case u'M':
            picture += QString(static_cast<int>(qMin<qsizetype>(run, 4)), u'M');
            break;
        case u'y':
            picture += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case u'h':
        case u'H':
            // Both h and H become h; the writer picks the twelve-hour clock only when the picture
            // has an "ampm" part.
            picture += QString(shortRun, u'h');
            break;
        case u'm':
            // Qt's "m" is always minutes, so it becomes "n", which cannot be read as a month.
            picture += QString(shortRun, u'n');
            break;
        case u's':
            picture += QString(shortRun, u's');
            break;
        case u'z':
            picture += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
            break;
        case u'A':
        case u'a':
            picture += QStringLiteral("ampm");
            // For "ap" the run is 1, so skipping the "p" here and then adding the run moves past
            // both letters.
            if (run == 1 && i + 1 < qtFormat.size() && (qtFormat[i + 1] == u'P' || qtFormat[i + 1] == u'p'))
                ++i; // "AP" and "ap" are one part
            break;
        case u't':
            break; // time zone: not part of the program's formats
        default:
            for (qsizetype k = 0; k < run; ++k) {
                // Each character of the run is handled on its own, so "--" as the separator
                // becomes "//".
                if (c == separator)
                    picture += kind == FormatKind::Date ? u'/' : u':';
                else
                    AppendLiteral(picture, c);
            }
            break;
        }
        i += run;
    }
    return picture.trimmed(); // a dropped time zone leaves a space behind
}

QChar FirstCharOr(const QString &text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.front();
}

} // namespace

FormatSettings FormatSettings::Posix()
{
    return FormatSettings{};
}

FormatSettings FormatSettings::FromLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return Posix();

    const FormatSettings posix = Posix();
    FormatSettings settings;
    settings.decimalSeparator = FirstCharOr(locale.decimalPoint(), posix.decimalSeparator);
    // An empty group separator gives a null character.
    settings.thousandsSeparator = FirstCharOr(locale.groupSeparator(), QChar());

    const QString qtShortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString qtShortTime = locale.timeFormat(QLocale::ShortFormat);
    const QString qtLongTime = locale.timeFormat(QLocale::LongFormat);
    settings.dateSeparator = FindSeparator(qtShortDate, posix.dateSeparator);
    settings.timeSeparator = FindSeparator(qtShortTime, posix.timeSeparator);

    const auto convert = [](const QString &qtFormat, FormatKind kind, QChar separator, const QString &fallback) {
        const QString picture = PictureFromQtFormat(qtFormat, kind, separator);
        return picture.isEmpty() ? fallback : picture;
    };
    settings.shortDateFormat = convert(qtShortDate, FormatKind::Date, settings.dateSeparator, posix.shortDateFormat);
    settings.longTimeFormat = convert(qtLongTime, FormatKind::Time, settings.timeSeparator, posix.longTimeFormat);
    settings.shortTimeFormat = convert(qtShortTime, FormatKind::Time, settings.timeSeparator, posix.shortTimeFormat);
    // The locale's am and pm texts replace the defaults only when both are non-empty.
    if (!locale.amText().isEmpty() && !locale.pmText().isEmpty()) {
        settings.amText = locale.amText();
        settings.pmText = locale.pmText();
    }
    return settings;
}

FormatSettings FormatSettings::FromSystemLocale()
{
    // Computed on the first call; later changes to the system locale are not seen.
    static const FormatSettings systemSettings = FromLocale(QLocale::system());
    return systemSettings;
}

} // namespace kyr
