#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace kyr {

// Reads little-endian numbers and length-prefixed texts from bytes, checking every length against
// what is left: reading past the end raises EChartFileError, and nothing is allocated for a length
// the bytes do not hold.
class TBinaryInput
{
public:
    explicit TBinaryInput(QByteArrayView bytes) : m_bytes(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    double Double();
    QByteArrayView Raw(qsizetype size);
    QByteArrayView Block();
    QString String();
    // A 32-bit count of items that take at least `itemSize` bytes each; a count the remaining bytes
    // cannot hold is refused with the name of what was counted.
    int Count(qsizetype itemSize, const char *what);

    qsizetype Position() const { return m_position; }
    qsizetype Remaining() const { return m_bytes.size() - m_position; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

} // namespace kyr
