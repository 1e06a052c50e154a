#pragma once

#include "platform/code_page.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kyr {

// A length-prefixed text field of the settings record: one length byte, then room for
// MaxLength Windows-1252 characters. Bytes past the current length carry no meaning;
// they keep whatever the record held before and are written back as they stand.
template <std::size_t MaxLength>
struct ShortString
{
    static_assert(MaxLength <= 255, "the length has to fit its byte");

    std::uint8_t Length;
    std::array<char, MaxLength> Chars;

    // A length byte above the field's room (a damaged file) reads as a full field.
    std::size_t UsedLength() const { return std::min<std::size_t>(Length, MaxLength); }

    QString Text() const { return FromCp1252(QByteArrayView(Chars.data(), UsedLength())); }

    // Keeps the first MaxLength characters; a character Windows-1252 cannot hold becomes "?".
    void SetText(QStringView text)
    {
        const QByteArray bytes = ToCp1252(text).left(MaxLength);
        std::copy(bytes.cbegin(), bytes.cend(), Chars.begin());
        Length = static_cast<std::uint8_t>(bytes.size());
    }
};

} // namespace kyr
