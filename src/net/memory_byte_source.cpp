/*
 * Feeds a fixed byte array to readers in pieces, for exercising how they handle split and short
 * receives.
 */
#include "net/memory_byte_source.h"

#include "net/http_error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kyr {

// Kept at least 1, because a piece of 0 would make every receive return 0, which readers take as
// the peer closing.
TMemoryByteSource::TMemoryByteSource(QByteArray bytes, qsizetype piece, TAtEnd atEnd)
    : m_bytes(std::move(bytes))
    , m_piece(std::max<qsizetype>(piece, 1))
    , m_atEnd(atEnd)
{
}

std::size_t TMemoryByteSource::Receive(std::span<char> into, std::chrono::milliseconds)
{
    const qsizetype count = std::min({m_piece, m_bytes.size() - m_position, qsizetype(into.size())});
    if (count == 0 && m_atEnd == TAtEnd::Stall)
        throw EHttpError("Read timed out");
    std::memcpy(into.data(), m_bytes.constData() + m_position, size_t(count));
    m_position += count;
    return size_t(count);
}

} // namespace kyr
