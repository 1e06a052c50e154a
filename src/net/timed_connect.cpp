/*
 * Connects within a time limit by driving one attempt through a lookup and a non-blocking connect,
 * in fixed slices. TConnectAttempt holds the state (resolving, connecting, connected or failed)
 * and the socket. ConnectWithin calls AdvanceUntil at each slice end and once more for the last
 * part, and takes the socket only when the attempt has connected. Failures are recorded in the
 * attempt rather than thrown, and become EHttpError at the end.
 */
#include "net/timed_connect.h"

#include "net/http_error.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace kyr {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kWaitSlice{125};

// A connect in progress: first the lookup (for a host name), then a non-blocking connect.
class TConnectAttempt
{
public:
    TConnectAttempt(const QString &host, quint16 port, const THostResolver &resolver);

    // Drives the attempt until `until`, never returning earlier.
    void AdvanceUntil(Clock::time_point until);

    bool Ended() const { return m_state == TState::Connected || m_state == TState::Failed; }
    bool Failed() const { return m_state == TState::Failed; }
    const std::string &Error() const { return m_error; }
    TSocketHandle TakeSocket() { return std::move(m_socket); }

private:
    enum class TState { Resolving, Connecting, Connected, Failed };

    void StartConnect(in_addr address);
    void Fail(std::string error);

    TState m_state = TState::Resolving;
    quint16 m_port;
    std::optional<THostLookup> m_lookup;
    TSocketHandle m_socket;
    std::string m_error;
};

// An empty host fails at once, and a dotted IPv4 address starts the connect here, before
// ConnectWithin starts its clock; any other text is handed to a lookup.
TConnectAttempt::TConnectAttempt(const QString &host, quint16 port, const THostResolver &resolver) : m_port(port)
{
    const QByteArray hostBytes = host.toLatin1();
    in_addr address{};
    if (host.isEmpty())
        Fail("No monitor address");
    else if (::inet_pton(AF_INET, hostBytes.constData(), &address) == 1)
        StartConnect(address);
    else
        m_lookup.emplace(hostBytes, resolver);
}

void TConnectAttempt::AdvanceUntil(Clock::time_point until)
{
    while (m_state == TState::Resolving || m_state == TState::Connecting) {
        if (m_state == TState::Resolving) {
            if (!m_lookup->WaitUntil(until))
                return;
            if (const std::optional<in_addr> address = m_lookup->Result())
                StartConnect(*address);
            else
                Fail("Host not found");
            // The lookup is dropped once it has answered, whether a connect started or not.
            m_lookup.reset();
            continue;
        }

        const auto left = std::chrono::ceil<milliseconds>(until - Clock::now());
        if (left <= milliseconds::zero())
            return;
        pollfd entry{m_socket.Descriptor(), POLLOUT, 0};
        // A poll that returns 0 or is interrupted loops back, and the next pass returns once
        // `until` has come.
        const int ready = ::poll(&entry, 1, int(left.count()));
        if (ready < 0 && errno != EINTR) {
            Fail(std::string("Waiting for the connect failed: ") + std::strerror(errno));
        } else if (ready > 0) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(m_socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0)
                Fail(std::string("Connect failed: ") + std::strerror(error));
            else
                m_state = TState::Connected;
        }
    }
    // Reached only when the attempt has ended; sleeping to `until` keeps an early finish from
    // shortening the slice.
    std::this_thread::sleep_until(until);
}

void TConnectAttempt::StartConnect(in_addr address)
{
    // SOCK_NONBLOCK makes connect report EINPROGRESS instead of blocking; completion is then seen
    // in AdvanceUntil as writability plus SO_ERROR.
    m_socket = TSocketHandle(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_socket.IsOpen()) {
        Fail(std::string("Cannot create a socket: ") + std::strerror(errno));
        return;
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(m_port);
    peer.sin_addr = address;
    if (::connect(m_socket.Descriptor(), reinterpret_cast<const sockaddr *>(&peer), sizeof peer) == 0)
        m_state = TState::Connected;
    else if (errno == EINPROGRESS)
        m_state = TState::Connecting;
    else
        Fail(std::string("Connect failed: ") + std::strerror(errno));
}

void TConnectAttempt::Fail(std::string error)
{
    // Closing here means no socket stays open once an attempt has failed.
    m_socket.Close();
    m_error = std::move(error);
    m_state = TState::Failed;
}

} // namespace

TSocketHandle ConnectWithin(const QString &host, quint16 port, milliseconds limit, const THostResolver &resolver)
{
    if (limit <= milliseconds::zero())
        throw EHttpError("The connect time limit must be above zero");

    TConnectAttempt attempt(host, port, resolver);
    // The schedule is counted from here. With a limit of 300 ms, the slices end at 125 and 250 ms,
    // and the last wait covers the remaining 50 ms.
    Clock::time_point waitEnd = Clock::now();
    milliseconds remaining = limit;
    while (remaining > kWaitSlice) {
        waitEnd += kWaitSlice;
        attempt.AdvanceUntil(waitEnd);
        remaining -= kWaitSlice;
        if (attempt.Ended()) {
            // An ended attempt needs no further wait, so the AdvanceUntil call at the slice end
            // returns at once.
            remaining = milliseconds::zero();
            break;
        }
    }
    attempt.AdvanceUntil(waitEnd + remaining);

    if (!attempt.Ended())
        throw EHttpError("Connect timed out after " + std::to_string(limit.count()) + " ms");
    if (attempt.Failed())
        throw EHttpError(attempt.Error());
    return attempt.TakeSocket();
}

} // namespace kyr
