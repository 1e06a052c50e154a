/*
 * Converts between UTF-16 text and Windows-1252 bytes. Decoding looks each byte up in a 256-entry
 * table built at compile time from Latin-1, with the range 0x80 to 0x9F replaced. Encoding maps a
 * code unit directly where it equals its byte, and searches that 32-entry range otherwise.
 */
#include "platform/code_page.h"

#include <array>
#include <cstdint>

namespace kyr {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest of the code page
// equals Latin-1.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> MakeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<char16_t>(byte);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = kHighControlRange[i];
    return table;
}

constexpr std::array<char16_t, 256> kDecodeTable = MakeDecodeTable();

constexpr char kUnmappable = '?';

char EncodeUnit(char16_t unit)
{
    // Units below 0x80 and from 0xA0 to 0xFF equal their byte; the C1 controls the range keeps,
    // such as 0x81, are found by the search instead.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i) {
        if (kHighControlRange[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return kUnmappable;
}

} // namespace

QByteArray ToCp1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A lone surrogate, high or low, fails this test and becomes "?" in the next branch.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character outside the basic plane: one "?"
            bytes.append(kUnmappable);
        } else if (unit.isSurrogate()) {
            bytes.append(kUnmappable);
        } else {
            bytes.append(EncodeUnit(unit.unicode()));
        }
    }
    return bytes;
}

QString FromCp1252(QByteArrayView bytes)
{
    // One code unit per byte, so the text is sized once and filled through a raw pointer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(kDecodeTable[static_cast<std::uint8_t>(byte)]);
    return text;
}

} // namespace kyr
