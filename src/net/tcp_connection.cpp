/*
 * Sends and receives on a non-blocking socket, waiting with poll between attempts. Send is bounded
 * by a deadline the caller passes, while Receive is bounded by a wait counted from its own start.
 * Timeouts and socket failures become EHttpError.
 */
#include "net/tcp_connection.h"

#include "net/http_error.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace kyr {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

EHttpError SocketError(const char *what, int error)
{
    return EHttpError(std::string(what) + ": " + std::strerror(error));
}

// Waits until the socket has one of `events` or `until` has come; false at `until`.
bool WaitFor(int descriptor, short events, Clock::time_point until)
{
    for (;;) {
        // Rounded up, so a remaining fraction of a millisecond still polls once instead of
        // counting as time up.
        const auto left = std::chrono::ceil<milliseconds>(until - Clock::now());
        if (left <= milliseconds::zero())
            return false;
        pollfd entry{descriptor, events, 0};
        const int ready = ::poll(&entry, 1, int(left.count()));
        if (ready > 0)
            return true;
        // An interrupted poll loops and recomputes what is left, so signals do not stretch the
        // wait past `until`.
        if (ready < 0 && errno != EINTR)
            throw SocketError("Waiting on the connection failed", errno);
    }
}

} // namespace

TTcpConnection::TTcpConnection(TSocketHandle socket) : m_socket(std::move(socket))
{
}

TTcpConnection::~TTcpConnection()
{
    ::shutdown(m_socket.Descriptor(), SHUT_WR);
}

void TTcpConnection::Send(QByteArrayView bytes, Clock::time_point deadline)
{
    while (!bytes.isEmpty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error rather than a SIGPIPE.
        const ssize_t sent = ::send(m_socket.Descriptor(), bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent >= 0) {
            // A partial send keeps the unsent tail for the next round.
            bytes = bytes.sliced(sent);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(m_socket.Descriptor(), POLLOUT, deadline))
                throw EHttpError("Send timed out");
        } else if (errno != EINTR) {
            throw SocketError("Send failed", errno);
        }
    }
}

std::size_t TTcpConnection::Receive(std::span<char> into, milliseconds wait)
{
    const auto until = Clock::now() + wait;
    for (;;) {
        if (!WaitFor(m_socket.Descriptor(), POLLIN, until))
            throw EHttpError("Read timed out");
        const ssize_t received = ::recv(m_socket.Descriptor(), into.data(), into.size(), 0);
        // 0 from recv is the peer's orderly close; it is passed on, not treated as an error.
        if (received >= 0)
            return size_t(received);
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            throw SocketError("Receive failed", errno);
    }
}

} // namespace kyr
