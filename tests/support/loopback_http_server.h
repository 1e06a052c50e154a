#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace kyr::test {

class TLoopbackHttpServer;

// The server's side of one accepted connection, handed to the test's behaviour.
class TServerPeer
{
public:
    TServerPeer(TLoopbackHttpServer &server, int descriptor) : m_server(server), m_descriptor(descriptor) {}

    // Reads one request head up to its empty line and records it. Nullopt when the client closes
    // first or sends nothing for a few seconds.
    std::optional<QByteArray> ReadRequest();
    // Sends all bytes; false once the client has gone.
    bool Send(const QByteArray &bytes);
    // Waits until the client closes its side; false after `limit` or when the server stops.
    bool WaitForClientClose(std::chrono::milliseconds limit);
    // Makes the close at the end of the behaviour a reset instead of an orderly close.
    void ResetOnClose();

private:
    TLoopbackHttpServer &m_server;
    int m_descriptor;
    QByteArray m_pending;
};

// A small HTTP peer on 127.0.0.1 (any free port) for the client tests. One thread accepts the
// connections one after another and runs the behaviour on each; counts connections and keeps
// every request head it reads.
class TLoopbackHttpServer
{
public:
    using TBehaviour = std::function<void(TServerPeer &)>;

    explicit TLoopbackHttpServer(TBehaviour behaviour);
    ~TLoopbackHttpServer();

    quint16 Port() const { return m_port; }
    // "127.0.0.1:<port>", as a monitor address.
    QString Address() const;
    // The reading document's URL on this server.
    QString Url() const;

    int Connections() const { return m_connections; }
    QList<QByteArray> Requests() const;
    bool Stopping() const { return m_stopping; }

private:
    friend class TServerPeer;
    void Serve();
    void Record(const QByteArray &request);

    TBehaviour m_behaviour;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};

// Behaviours shared by several tests.
// Answers every request on the connection with `reply`, keeping the connection open.
TLoopbackHttpServer::TBehaviour AnswerEach(QByteArray reply);
// Answers the first request with `reply`, then closes.
TLoopbackHttpServer::TBehaviour AnswerAndClose(QByteArray reply);
// Answers the first request with `reply`, then keeps the connection open without sending more.
TLoopbackHttpServer::TBehaviour AnswerAndStall(QByteArray reply);

} // namespace kyr::test
