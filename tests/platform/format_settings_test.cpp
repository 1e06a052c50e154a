/*
 * Tests FormatSettings as built by Posix, FromLocale and FromSystemLocale: the separators and the
 * date and time pictures that formatting reads. A per-locale table pins the converted values. A
 * round-trip test formats a fixed date and time with the converted pictures through FormatDateTime
 * and compares the result with what QLocale prints for the same short formats.
 */
#include "platform/format_settings.h"

#include "platform/datetime_picture.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

TEST(FormatSettingsTest, PosixConventions)
{
    const FormatSettings posix = FormatSettings::Posix();
    EXPECT_EQ(posix.decimalSeparator, u'.');
    EXPECT_EQ(posix.thousandsSeparator, u',');
    EXPECT_EQ(posix.dateSeparator, u'/');
    EXPECT_EQ(posix.timeSeparator, u':');
    EXPECT_EQ(posix.shortDateFormat, "M/d/yy");
    EXPECT_EQ(posix.longTimeFormat, "hh:mm:ss");
    EXPECT_EQ(posix.shortTimeFormat, "hh:mm");
    // The C locale converts to exactly the Posix settings.
    EXPECT_EQ(FormatSettings::FromLocale(QLocale::c()), posix);
}

TEST(FormatSettingsTest, ConvertsQtLocaleFormatsToPictures)
{
    const struct
    {
        const char *locale;
        char16_t decimal;
        char16_t thousands;
        char16_t dateSeparator;
        char16_t timeSeparator;
        const char16_t *shortDate;
        const char16_t *longTime;
        const char16_t *shortTime;
    } cases[] = {
        {"en_US", u'.', u',', u'/', u':', u"M/d/yy", u"h:nn:ss ampm", u"h:nn ampm"},
        {"de_DE", u',', u'.', u'.', u':', u"dd/MM/yy", u"hh:nn:ss", u"hh:nn"},
        {"en_GB", u'.', u',', u'/', u':', u"dd/MM/yyyy", u"hh:nn:ss", u"hh:nn"},
        {"fi_FI", u',', u'\u00A0', u'.', u'.', u"d/M/yyyy", u"h:nn:ss", u"h:nn"},
        {"bg_BG", u',', u'\u00A0', u'.', u':', u"d/MM/yy \"\u0433\"/", u"h:nn:ss \"\u0447\".", u"h:nn \"\u0447\"."},
        {"ja_JP", u'.', u',', u'/', u':', u"yyyy/MM/dd", u"h\"\u6642\"nn\"\u5206\"ss\"\u79D2\"", u"h:nn"},
    };
    // Qt formats become pictures: minutes are written nn, an AM/PM part becomes ampm and literal
    // text stays in double quotes. A date or time separator becomes / or :, which print the
    // locale's own separator, so de_DE's dd/MM/yy prints 07.03.26 for 7 March 2026.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const FormatSettings settings = FormatSettings::FromLocale(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(settings.decimalSeparator, c.decimal);
        EXPECT_EQ(settings.thousandsSeparator, c.thousands);
        EXPECT_EQ(settings.dateSeparator, c.dateSeparator);
        EXPECT_EQ(settings.timeSeparator, c.timeSeparator);
        EXPECT_EQ(settings.shortDateFormat, QString::fromUtf16(c.shortDate));
        EXPECT_EQ(settings.longTimeFormat, QString::fromUtf16(c.longTime));
        EXPECT_EQ(settings.shortTimeFormat, QString::fromUtf16(c.shortTime));
    }
}

TEST(FormatSettingsTest, ConvertedPicturesPrintWhatQtPrints)
{
    const QDate date(2026, 3, 7);
    const QTime time(13, 5, 9);
    const TDateTime value = FromQDateTime(QDateTime(date, time));
    // The list adds locales missing from the table above, so conversion is checked by its output
    // even where its exact pictures are not pinned.
    for (const char *name :
         {"en_US", "de_DE", "en_GB", "fr_FR", "fi_FI", "bg_BG", "ja_JP", "ko_KR", "hu_HU", "zh_CN"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        const FormatSettings settings = FormatSettings::FromLocale(locale);
        EXPECT_EQ(FormatDateTime(settings.shortDateFormat, value, settings),
                  locale.toString(date, QLocale::ShortFormat));
        EXPECT_EQ(FormatDateTime(settings.shortTimeFormat, value, settings),
                  locale.toString(time, QLocale::ShortFormat));
    }
}

TEST(FormatSettingsTest, SystemLocaleSettings)
{
    EXPECT_EQ(FormatSettings::FromSystemLocale(), FormatSettings::FromLocale(QLocale::system()));
}

} // namespace
} // namespace kyr
