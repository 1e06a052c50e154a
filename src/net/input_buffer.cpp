/*
 * Keeps received bytes in one array with a read position; each receive first drops the consumed
 * front, then appends new bytes in place.
 */
#include "net/input_buffer.h"

#include "net/http_limits.h"

namespace kyr {

void TInputBuffer::Clear()
{
    m_bytes.clear();
    m_readPosition = 0;
}

std::size_t TInputBuffer::ReceiveFrom(TByteSource &source, std::chrono::milliseconds wait)
{
    m_bytes.remove(0, m_readPosition);
    m_readPosition = 0;

    const qsizetype oldSize = m_bytes.size();
    m_bytes.resize(oldSize + kHttpRecvBufferSize);
    std::size_t received = 0;
    try {
        received = source.Receive(std::span<char>(m_bytes.data() + oldSize, size_t(kHttpRecvBufferSize)), wait);
    } catch (...) {
        // Shrinks the speculative growth back, so a failed receive leaves the unread bytes as they
        // were.
        m_bytes.resize(oldSize);
        throw;
    }
    m_bytes.resize(oldSize + qsizetype(received));
    return received;
}

} // namespace kyr
