/*
 * Reads a chart file's bytes front to back through one cursor. Every reader goes through Raw,
 * which checks the size against what is left before slicing and advancing, so a short file raises
 * EChartFileError instead of being read past its end. Block and String read a 32-bit length before
 * their bytes. Count bounds an item count by the bytes left.
 */
#include "chart/file/binary_input.h"

#include "chart/file/chart_file_error.h"

#include <QtEndian>

namespace kyr {

std::uint8_t TBinaryInput::Byte()
{
    return static_cast<std::uint8_t>(Raw(1).at(0));
}

std::int32_t TBinaryInput::Int32()
{
    return qFromLittleEndian<std::int32_t>(Raw(4).data());
}

double TBinaryInput::Double()
{
    return qFromLittleEndian<double>(Raw(8).data());
}

QByteArrayView TBinaryInput::Raw(qsizetype size)
{
    if (size < 0 || size > Remaining())
        throw EChartFileError(QStringLiteral("The chart file ends too early (at byte %1)").arg(m_position));
    // The result views the caller's bytes and is valid only as long as they are.
    const QByteArrayView bytes = m_bytes.sliced(m_position, size);
    m_position += size;
    return bytes;
}

QByteArrayView TBinaryInput::Block()
{
    const std::int32_t size = Int32();
    // The length is checked here too so that the message can name it and its place. That place is
    // m_position - 4, the start of the length field.
    if (size < 0 || size > Remaining())
        throw EChartFileError(
            QStringLiteral("Length %1 at byte %2 runs past the end of the chart file").arg(size).arg(m_position - 4));
    return Raw(size);
}

QString TBinaryInput::String()
{
    return QString::fromUtf8(Block());
}

int TBinaryInput::Count(qsizetype itemSize, const char *what)
{
    const std::int32_t count = Int32();
    // Dividing rather than multiplying cannot overflow. With 10 bytes left and an itemSize of 4,
    // any count above 2 is refused. An itemSize of 0 checks only the sign.
    if (count < 0 || (itemSize > 0 && count > Remaining() / itemSize))
        throw EChartFileError(QStringLiteral("Count %1 of %2 at byte %3 is more than the chart file holds")
                                  .arg(count)
                                  .arg(QString::fromLatin1(what))
                                  .arg(m_position - 4));
    return count;
}

} // namespace kyr
