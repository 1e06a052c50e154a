#pragma once

#include "net/byte_source.h"
#include "net/socket_handle.h"

#include <QByteArrayView>

#include <chrono>

namespace kyr {

// An open, non-blocking TCP connection. Closing (on destruction) shuts down the sending direction
// first, then closes the socket.
class TTcpConnection final : public TByteSource
{
public:
    explicit TTcpConnection(TSocketHandle socket);
    ~TTcpConnection() override;

    TTcpConnection(const TTcpConnection &) = delete;
    TTcpConnection &operator=(const TTcpConnection &) = delete;

    // Writes all bytes, waiting for room in the send buffer no later than `deadline`.
    void Send(QByteArrayView bytes, std::chrono::steady_clock::time_point deadline);

    // A reset or aborted connection throws like a wait without data does.
    std::size_t Receive(std::span<char> into, std::chrono::milliseconds wait) override;

private:
    TSocketHandle m_socket;
};

} // namespace kyr
