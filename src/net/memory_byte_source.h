#pragma once

#include "net/byte_source.h"

#include <QByteArray>

namespace kyr {

// Hands out a fixed byte string in pieces of at most `piece` bytes, as a peer that sends it in
// small packets would. At the end it either closes or stalls (every further receive times out).
class TMemoryByteSource final : public TByteSource
{
public:
    enum class TAtEnd { Close, Stall };

    TMemoryByteSource(QByteArray bytes, qsizetype piece, TAtEnd atEnd = TAtEnd::Close);

    std::size_t Receive(std::span<char> into, std::chrono::milliseconds wait) override;

    // How many bytes the reader has taken so far.
    qsizetype Delivered() const { return m_position; }

private:
    QByteArray m_bytes;
    qsizetype m_piece;
    TAtEnd m_atEnd;
    qsizetype m_position = 0;
};

} // namespace kyr
