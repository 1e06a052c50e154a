#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kyr::test {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kPollStep{20};
constexpr milliseconds kRequestPatience{5000};

// Waits for `events` in short steps so a stopping server is noticed; false after `limit`.
bool WaitFor(const TLoopbackHttpServer &server, int descriptor, short events, milliseconds limit)
{
    const auto until = Clock::now() + limit;
    while (!server.Stopping() && Clock::now() < until) {
        pollfd entry{descriptor, events, 0};
        // A timeout (0) or an error (-1) just tries again until the limit, and any ready state,
        // hang-up included, counts as ready so the following recv or send reports it.
        if (::poll(&entry, 1, int(kPollStep.count())) > 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<QByteArray> TServerPeer::ReadRequest()
{
    for (;;) {
        // Returns one head per call and keeps bytes after the blank line in m_pending, so a second
        // request that arrived in the same chunk is returned next time without another recv.
        if (const qsizetype end = m_pending.indexOf("\r\n\r\n"); end >= 0) {
            QByteArray request = m_pending.left(end + 4);
            m_pending.remove(0, end + 4);
            m_server.Record(request);
            return request;
        }
        if (!WaitFor(m_server, m_descriptor, POLLIN, kRequestPatience))
            return std::nullopt;
        char chunk[4096];
        const ssize_t received = ::recv(m_descriptor, chunk, sizeof chunk, 0);
        // recv gives 0 when the client has closed and -1 on error, and either ends the read.
        if (received <= 0)
            return std::nullopt;
        m_pending.append(chunk, received);
    }
}

bool TServerPeer::Send(const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        if (!WaitFor(m_server, m_descriptor, POLLOUT, kRequestPatience))
            return false;
        // MSG_NOSIGNAL makes writing to a closed peer fail with an error instead of raising
        // SIGPIPE in the test process; partial sends are resumed from the offset in sent.
        const ssize_t count = ::send(m_descriptor, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count < 0)
            return false;
        sent += count;
    }
    return true;
}

bool TServerPeer::WaitForClientClose(milliseconds limit)
{
    const auto until = Clock::now() + limit;
    // The remaining time is recomputed each round and rounded up, so leftover microseconds still
    // give one last wait; anything the client sends meanwhile is read and discarded until recv
    // reports the close.
    while (WaitFor(m_server, m_descriptor, POLLIN, std::chrono::ceil<milliseconds>(until - Clock::now()))) {
        char chunk[4096];
        if (::recv(m_descriptor, chunk, sizeof chunk, 0) <= 0)
            return true;
    }
    return false;
}

void TServerPeer::ResetOnClose()
{
    // Linger on with a zero timeout makes the close in Serve send a reset and drop unsent data.
    const linger abortive{1, 0};
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
}

TLoopbackHttpServer::TLoopbackHttpServer(TBehaviour behaviour) : m_behaviour(std::move(behaviour))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(m_listener, 8) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    // The port is read back in network order from getsockname, after the bind to port 0 let the
    // system choose it.
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

TLoopbackHttpServer::~TLoopbackHttpServer()
{
    m_stopping = true;
    m_thread.join();
    ::close(m_listener);
}

QString TLoopbackHttpServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString TLoopbackHttpServer::Url() const
{
    return "http://" + Address() + "/api/v1/json_data.asp";
}

QList<QByteArray> TLoopbackHttpServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void TLoopbackHttpServer::Record(const QByteArray &request)
{
    const std::lock_guard lock(m_mutex);
    m_requests.append(request);
}

void TLoopbackHttpServer::Serve()
{
    while (!m_stopping) {
        pollfd entry{m_listener, POLLIN, 0};
        if (::poll(&entry, 1, int(kPollStep.count())) <= 0)
            continue;
        const int descriptor = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0)
            continue;
        // Counted on accept, before the behaviour runs, so a connection counts even if the client
        // never sends a request.
        ++m_connections;
        TServerPeer peer(*this, descriptor);
        // The behaviour runs on the server thread, so the next connection is not accepted until it
        // returns.
        m_behaviour(peer);
        ::close(descriptor);
    }
}

TLoopbackHttpServer::TBehaviour AnswerEach(QByteArray reply)
{
    return [reply](TServerPeer &peer) {
        // The loop ends on the first failed read or send.
        while (peer.ReadRequest() && peer.Send(reply)) {}
    };
}

TLoopbackHttpServer::TBehaviour AnswerAndClose(QByteArray reply)
{
    return [reply](TServerPeer &peer) {
        if (peer.ReadRequest())
            peer.Send(reply);
    };
}

TLoopbackHttpServer::TBehaviour AnswerAndStall(QByteArray reply)
{
    return [reply](TServerPeer &peer) {
        if (peer.ReadRequest() && peer.Send(reply))
            peer.WaitForClientClose(kRequestPatience);
    };
}

} // namespace kyr::test
