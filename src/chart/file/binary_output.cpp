/*
 * Encodes numbers in little-endian order and blocks as a 32-bit length followed by their bytes.
 * This is the layout TBinaryInput reads back.
 */
#include "chart/file/binary_output.h"

#include <QtEndian>

namespace kyr {

void TBinaryOutput::Int32(std::int32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
}

void TBinaryOutput::Double(double value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 8);
}

void TBinaryOutput::Block(QByteArrayView bytes)
{
    Int32(static_cast<std::int32_t>(bytes.size()));
    m_bytes.append(bytes);
}

} // namespace kyr
