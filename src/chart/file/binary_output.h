#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace kyr {

// Appends little-endian numbers and length-prefixed texts to a byte array.
class TBinaryOutput
{
public:
    explicit TBinaryOutput(QByteArray &bytes) : m_bytes(bytes) {}

    void Byte(std::uint8_t value) { m_bytes.append(static_cast<char>(value)); }
    void Int32(std::int32_t value);
    void Double(double value);
    void Raw(QByteArrayView bytes) { m_bytes.append(bytes); }
    // A 32-bit length, then the bytes.
    void Block(QByteArrayView bytes);
    // UTF-8 as a block.
    void String(const QString &text) { Block(text.toUtf8()); }

private:
    QByteArray &m_bytes;
};

} // namespace kyr
