#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace kyr {

// Locale data used to turn numbers and dates into text and back.
//
// The date and time formats use the program's picture convention (see
// datetime_picture.h): "/" and ":" stand for the date and time separators,
// "m" right after an hour part means minutes, "n" always means minutes.
struct FormatSettings
{
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u','; // null: the locale groups without a separator
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("M/d/yy");
    QString longTimeFormat = QStringLiteral("hh:mm:ss");
    QString shortTimeFormat = QStringLiteral("hh:mm");
    // Texts of the "ampm" picture part.
    QString amText = QStringLiteral("AM");
    QString pmText = QStringLiteral("PM");

    // The C/POSIX conventions: ".", ",", "/", ":", "M/d/yy", "hh:mm:ss", "hh:mm".
    static FormatSettings Posix();
    // Converts the locale's Qt formats into the picture convention; the C
    // locale gives Posix().
    static FormatSettings FromLocale(const QLocale &locale);
    // The system locale, read once per process.
    static FormatSettings FromSystemLocale();

    friend bool operator==(const FormatSettings &, const FormatSettings &) = default;
};

} // namespace kyr
