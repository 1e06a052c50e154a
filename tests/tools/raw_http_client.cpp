/*
 * A connected IPv4 socket feeds a buffer through receiveMore, each call bounded by a deadline.
 * takeLine and takeBytes cut CRLF lines and fixed byte counts off the buffer's front. readResponse
 * builds on these to read a status line, headers and a body framed by length, chunks or close,
 * while closedByServer and readFor drain until close or timeout.
 */
#include "raw_http_client.h"

#include <algorithm>
#include <utility>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kyr::sim::test {

// Header names compare case-insensitively. header() returns the first match, or an empty array
// when none matches.
bool RawResponse::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray RawResponse::header(const QByteArray &name) const
{
    for (const auto &[headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

RawConnection::RawConnection(const QHostAddress &address, quint16 port)
    : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Port and IPv4 address are put in network byte order. A failed connect keeps errno for
    // connectError, and the destructor still closes the socket.
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(address.toIPv4Address());
    if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0)
        m_connectError = errno;
}

RawConnection::~RawConnection()
{
    ::close(m_socket);
}

void RawConnection::send(const QByteArray &bytes)
{
    // Loops because send may write only part of the bytes. With MSG_NOSIGNAL a closed peer gives
    // an error instead of SIGPIPE, and any error or zero return ends the send without report.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(m_socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += n;
    }
}

void RawConnection::sendGet(const QByteArray &path)
{
    send("GET " + path
         + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/html, */*\r\n"
           "User-Agent: Mozilla/4.0 (MSIE 6.0; Windows NT 5.1)\r\n\r\n");
}

bool RawConnection::receiveMore(Clock::time_point deadline)
{
    if (m_closed)
        return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd readable{m_socket, POLLIN, 0};
    if (left <= 0 || ::poll(&readable, 1, int(left)) <= 0)
        return false;
    char chunk[65536];
    // After poll reports readability, a recv of zero or less means close or failure. Both mark the
    // connection closed, so later calls return false at once.
    const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
    if (n <= 0) {
        m_closed = true;
        return false;
    }
    m_buffer.append(chunk, n);
    return true;
}

std::optional<QByteArray> RawConnection::takeLine(Clock::time_point deadline)
{
    qsizetype end;
    while ((end = m_buffer.indexOf("\r\n")) < 0) {
        if (!receiveMore(deadline))
            return std::nullopt;
    }
    const QByteArray line = m_buffer.first(end);
    m_buffer.remove(0, end + 2);
    return line;
}

std::optional<QByteArray> RawConnection::takeBytes(qsizetype count, Clock::time_point deadline)
{
    while (m_buffer.size() < count) {
        if (!receiveMore(deadline))
            return std::nullopt;
    }
    const QByteArray bytes = m_buffer.first(count);
    m_buffer.remove(0, count);
    return bytes;
}

std::optional<QByteArray> RawConnection::readChunkedBody(Clock::time_point deadline)
{
    QByteArray body;
    for (;;) {
        const auto sizeLine = takeLine(deadline);
        bool ok = false;
        // The size line is hexadecimal, and a missing or unparsable size fails the body. Each
        // chunk is read with its trailing CRLF: size 5 takes 7 bytes and keeps 5. The zero chunk
        // must be followed directly by CRLF, and it ends the body.
        const qsizetype size = sizeLine ? sizeLine->toLongLong(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        const auto chunk = takeBytes(size + 2, deadline);
        if (!chunk || !chunk->endsWith("\r\n"))
            return std::nullopt;
        if (size == 0)
            return body;
        body += chunk->first(size);
    }
}

std::optional<RawResponse> RawConnection::readResponse(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    const auto statusLine = takeLine(deadline);
    // Only HTTP/1.1 status lines are accepted. The three-digit code begins at offset 9, right
    // after "HTTP/1.1 ".
    if (!statusLine || !statusLine->startsWith("HTTP/1.1 "))
        return std::nullopt;
    RawResponse response;
    response.status = statusLine->mid(9, 3).toInt();
    for (;;) {
        const auto line = takeLine(deadline);
        if (!line)
            return std::nullopt;
        if (line->isEmpty())
            break;
        const qsizetype colon = line->indexOf(':');
        if (colon < 0)
            return std::nullopt;
        response.headers.append({line->first(colon), line->mid(colon + 1).trimmed()});
    }

    std::optional<QByteArray> body;
    // Content-Length wins over chunked encoding. With neither, the body runs until the server
    // closes, and a timeout before the close yields nothing.
    if (response.hasHeader("Content-Length")) {
        body = takeBytes(response.header("Content-Length").toLongLong(), deadline);
    } else if (response.header("Transfer-Encoding") == "chunked") {
        body = readChunkedBody(deadline);
    } else {
        while (receiveMore(deadline)) {}
        body = m_closed ? std::exchange(m_buffer, {}) : std::optional<QByteArray>();
    }
    if (!body)
        return std::nullopt;
    response.body = *body;
    return response;
}

bool RawConnection::closedByServer(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (receiveMore(deadline)) {}
    return m_closed;
}

QByteArray RawConnection::readFor(std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    // The loop stops early only on close or deadline. The whole buffer, including bytes left from
    // earlier reads, is handed back and cleared.
    while (Clock::now() < deadline && receiveMore(deadline)) {}
    return std::exchange(m_buffer, {});
}

} // namespace kyr::sim::test
