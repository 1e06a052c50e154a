#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>

#include <chrono>
#include <optional>

namespace kyr::sim::test {

struct RawResponse
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body; // chunked bodies reassembled

    bool hasHeader(const QByteArray &name) const;
    QByteArray header(const QByteArray &name) const;
};

// A blocking HTTP/1.1 client on a plain POSIX socket, so the simulator's bytes are seen exactly as
// sent. Every read gives up after a deadline, so a broken server fails a test instead of hanging it.
class RawConnection
{
public:
    RawConnection(const QHostAddress &address, quint16 port);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool isConnected() const { return m_connectError == 0; }
    int connectError() const { return m_connectError; } // errno of the failed connect

    void send(const QByteArray &bytes);
    // Sends a GET of path with the headers the monitor program sends.
    void sendGet(const QByteArray &path = "/api/v1/json_data.asp");

    // Reads one response; nothing when it does not arrive in full and well-formed in time.
    std::optional<RawResponse> readResponse(std::chrono::milliseconds timeout = std::chrono::seconds(3));
    // Whether the server closes the connection within the time; bytes that still arrive are dropped.
    bool closedByServer(std::chrono::milliseconds timeout = std::chrono::seconds(3));
    // Whatever arrives within the wait, which always lasts the full time unless the server closes.
    QByteArray readFor(std::chrono::milliseconds wait);

private:
    using Clock = std::chrono::steady_clock;
    bool receiveMore(Clock::time_point deadline); // false when the server closed or time ran out
    std::optional<QByteArray> takeLine(Clock::time_point deadline);
    std::optional<QByteArray> takeBytes(qsizetype count, Clock::time_point deadline);
    std::optional<QByteArray> readChunkedBody(Clock::time_point deadline);

    int m_socket = -1;
    int m_connectError = 0;
    QByteArray m_buffer;
    bool m_closed = false;
};

} // namespace kyr::sim::test
