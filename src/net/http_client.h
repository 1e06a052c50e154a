#pragma once

#include "net/host_lookup.h"
#include "net/http_response.h"
#include "net/input_buffer.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

namespace kyr {

class TTcpConnection;
struct TGetOutcome;
struct THttpUrl;

// The program's HTTP client: one GET of a monitor's reading document at a time, over a plain TCP
// connection, on the calling thread. No proxies, authentication, cookies, redirects or TLS.
//
// Typical use, once per monitor and poll:
//     client.SetHost(address);   // "host" or "host:port"
//     client.Connect(50ms);      // throws on failure
//     body = client.Get("http://" + address + "/api/v1/json_data.asp");   // throws on failure
//     client.Disconnect();
class THttpClient
{
public:
    explicit THttpClient(THostResolver resolver = ResolveWithSystem);
    ~THttpClient();

    THttpClient(const THttpClient &) = delete;
    THttpClient &operator=(const THttpClient &) = delete;

    // Sets the target from a monitor address, "host" or "host:port" (port 80 when none is given).
    // A malformed address leaves no host, so the next Connect fails. An open connection stays open.
    void SetHost(const QString &address);
    QString Host() const { return m_host; }
    quint16 Port() const { return m_port; }

    // Opens the connection within `timeLimit`, keeping the sliced wait of ConnectWithin. Throws
    // EHttpError if the connection is already open or cannot be opened in time.
    void Connect(std::chrono::milliseconds timeLimit);

    // Performs the exchange and returns the body bytes of an answer in the 200s (empty for 204),
    // undecoded: the program turns them into text through its single-byte code page.
    // Throws EHttpError on any failure: connect, send, read timeout, a line, head or body beyond
    // its cap, the whole exchange beyond its deadline, a redirect or any other status.
    QByteArray Get(const QString &url);

    // Closes the connection if it is open.
    void Disconnect();
    bool Connected() const { return m_connection != nullptr; }

private:
    bool MayCarryRequest() const;
    TGetOutcome Exchange(const THttpUrl &url, std::chrono::steady_clock::time_point deadline);

    THostResolver m_resolver;
    QString m_host;
    quint16 m_port;
    std::unique_ptr<TTcpConnection> m_connection;
    TInputBuffer m_input;
    // Kept after the exchange: whether it asked to close decides whether the next GET may use
    // the open connection.
    THttpResponse m_lastResponse;
};

} // namespace kyr
