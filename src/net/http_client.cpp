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

THttpClient::THttpClient(THostResolver resolver) : resolver_(std::move(resolver)), port_(kHttpDefaultPort) {}

THttpClient::~THttpClient() = default;

void THttpClient::SetHost(const QString &address)
{
    const std::optional<THostPort> target = ParseHostPort(address);
    host_ = target ? target->host : QString();
    port_ = target ? target->port : kHttpDefaultPort;
}

void THttpClient::Connect(std::chrono::milliseconds timeLimit)
{
    if (connection_)
        throw EHttpError("Already connected");
    input_.Clear();
    connection_ = std::make_unique<TTcpConnection>(ConnectWithin(host_, port_, timeLimit, resolver_));
}

void THttpClient::Disconnect()
{
    connection_.reset();
}

QByteArray THttpClient::Get(const QString &url)
{
    const auto deadline = std::chrono::steady_clock::now() + kHttpExchangeDeadline;
    const THttpUrl target = ParseHttpUrl(url);
    if (target.host.compare(host_, Qt::CaseInsensitive) != 0 || target.port != port_) {
        Disconnect();
        host_ = target.host;
        port_ = target.port;
    }
    if (!MayCarryRequest())
        Disconnect();
    if (!connection_)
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
    return connection_ && !lastResponse_.AsksToClose();
}

TGetOutcome THttpClient::Exchange(const THttpUrl &url, std::chrono::steady_clock::time_point deadline)
{
    lastResponse_.Clear();
    try {
        connection_->Send(BuildGetRequest(url), deadline);
        THttpResponseReader reader(*connection_, input_, deadline);
        TGetOutcome outcome = reader.ReadGetResponse(lastResponse_);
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
