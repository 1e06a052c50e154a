/*
 * Checks the conversions between QString and single-byte Windows-1252 text. All 256 bytes must
 * survive a round trip. Named characters, including the punctuation and letters in 0x80–0x9F and
 * the undefined bytes there, must map both ways. Characters with no byte must each become one '?'.
 */
#include "platform/code_page.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

TEST(CodePageTest, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = FromCp1252(all);
    // Each byte must decode to exactly one UTF-16 unit, so the sizes match before the bytes are
    // compared.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), all);
}

TEST(CodePageTest, MapsCharactersBothWays)
{
    const struct
    {
        char16_t unicode;
        unsigned char byte;
    } cases[] = {
        {u'A', 0x41},   {0x00B3, 0xB3}, {0x00FF, 0xFF}, {0x00A0, 0xA0}, {0x20AC, 0x80}, {0x201A, 0x82},
        {0x0192, 0x83}, {0x2026, 0x85}, {0x0160, 0x8A}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2122, 0x99},
        {0x0178, 0x9F}, {0x0081, 0x81}, {0x008D, 0x8D}, {0x008F, 0x8F}, {0x0090, 0x90}, {0x009D, 0x9D},
    };
    for (const auto &c : cases) {
        const QString text(QChar(c.unicode));
        const QByteArray bytes(1, static_cast<char>(c.byte));
        EXPECT_EQ(ToCp1252(text), bytes) << "U+" << std::hex << int(c.unicode);
        EXPECT_EQ(FromCp1252(bytes), text) << "byte " << std::hex << int(c.byte);
    }
}

TEST(CodePageTest, UnitNamesUseByteB3)
{
    // U+00B3 (superscript three) and byte 0xB3 must convert both ways inside unit names.
    EXPECT_EQ(ToCp1252(u"Ci/m\u00B3"), QByteArray("Ci/m\xB3"));
    EXPECT_EQ(FromCp1252("Bq/m\xB3"), QStringView(u"Bq/m\u00B3"));
}

TEST(CodePageTest, UnmappableCharactersBecomeOneQuestionMarkEach)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringView(u"\u0080\u0098").toString(), "??"}, // C1 codes that the page reassigns
        {QStringView(u"\u03A9 \u4E2D").toString(), "? ?"}, // Greek, Chinese
        {QStringView(u"a\U0001F600b").toString(), "a?b"}, // outside the basic plane
        {QStringLiteral("x") + QChar(0xD800) + u'y', "x?y"}, // lone surrogate
        {QString(), QByteArray()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToCp1252(c.text), c.bytes) << c.text.toStdString();
}

} // namespace
} // namespace kyr
