/*
 * Keeps at most one TCP connection and one input buffer, and runs each GET over them. Get first
 * switches to the URL's host and port, dropping a connection to another target or one that the
 * last response asked to close. It connects if needed, then hands the socket and buffer to a
 * response reader. The head of each response is kept, and it decides whether the connection serves
 * the next call. Any failure in the exchange closes the connection before the error propagates.
 */
#include "net/http_client.h"

#include "net/host_port.h"
#include "net/http_error.h"
#include "net/http_limits.h"
#include "net/http_request.h"
#include "net/http_response_reader.h"
#include "net/http_url.h"
#include "net/tcp_connection.h"
#include "net/timed_connect.h"

#include <utility>

namespace kyr {

THttpClient::THttpClient(THostResolver resolver) : m_resolver(std::move(resolver)), m_port(kHttpDefaultPort)
{
}

THttpClient::~THttpClient() = default;

void THttpClient::SetHost(const QString &address)
{
    const std::optional<THostPort> target = ParseHostPort(address);
    m_host = target ? target->host : QString();
    m_port = target ? target->port : kHttpDefaultPort;
}

void THttpClient::Connect(std::chrono::milliseconds timeLimit)
{
    if (m_connection)
        throw EHttpError("Already connected");
    // Bytes left from an earlier connection must not be read as the start of this connection's
    // response.
    m_input.Clear();
    m_connection = std::make_unique<TTcpConnection>(ConnectWithin(m_host, m_port, timeLimit, m_resolver));
}

void THttpClient::Disconnect()
{
    m_connection.reset();
}

QByteArray THttpClient::Get(const QString &url)
{
    // The deadline is fixed before any connect, so time spent connecting shortens what is left for
    // the exchange.
    const auto deadline = std::chrono::steady_clock::now() + kHttpExchangeDeadline;
    const THttpUrl target = ParseHttpUrl(url);
    // Hosts are compared without regard to case. A different target closes any connection to the
    // old one.
    if (target.host.compare(m_host, Qt::CaseInsensitive) != 0 || target.port != m_port) {
        Disconnect();
        m_host = target.host;
        m_port = target.port;
    }
    if (!MayCarryRequest())
        Disconnect();
    if (!m_connection)
        Connect(kHttpConnectTimeout);

    TGetOutcome outcome = Exchange(target, deadline);
    if (!outcome.accepted)
        throw EHttpError(outcome.rejection);
    return std::move(outcome.body);
}

// The open connection may carry a request unless the peer was seen closing it (it is then closed
// already) or the last response asked to close.
bool THttpClient::MayCarryRequest() const
{
    return m_connection && !m_lastResponse.AsksToClose();
}

TGetOutcome THttpClient::Exchange(const THttpUrl &url, std::chrono::steady_clock::time_point deadline)
{
    // Cleared first, so that the close check below sees only this response's headers.
    m_lastResponse.Clear();
    try {
        m_connection->Send(BuildGetRequest(url), deadline);
        THttpResponseReader reader(*m_connection, m_input, deadline);
        TGetOutcome outcome = reader.ReadGetResponse(m_lastResponse);
        // A peer that closed its side cannot take another request, so the connection is dropped
        // even when the response did not say close.
        if (reader.PeerClosed() || !MayCarryRequest())
            Disconnect();
        return outcome;
    } catch (...) {
        // Whatever is still on the way belongs to a broken exchange.
        Disconnect();
        throw;
    }
}

} // namespace kyr
