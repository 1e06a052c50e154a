#pragma once

#include "net/byte_source.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kyr {

// Bytes received on a connection and not yet consumed. Consuming only moves a read position;
// the consumed front is dropped when more data is received, so reading a response byte by byte
// stays linear.
class TInputBuffer
{
public:
    QByteArrayView Unread() const { return QByteArrayView(m_bytes).sliced(m_readPosition); }
    void Consume(qsizetype count) { m_readPosition += count; }
    void Clear();

    // One receive of at most kHttpRecvBufferSize bytes appended to the unread bytes. Returns the
    // number received: 0 when the peer has closed.
    std::size_t ReceiveFrom(TByteSource &source, std::chrono::milliseconds wait);

private:
    QByteArray m_bytes;
    qsizetype m_readPosition = 0;
};

} // namespace kyr
