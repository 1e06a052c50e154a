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
    TServerPeer(TLoopbackHttpServer &server, int descriptor) : server_(server), descriptor_(descriptor) {}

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
    TLoopbackHttpServer &server_;
    int descriptor_;
    QByteArray pending_;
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

    quint16 Port() const { return port_; }
    // "127.0.0.1:<port>", as a monitor address.
    QString Address() const;
    // The reading document's URL on this server.
    QString Url() const;

    int Connections() const { return connections_; }
    QList<QByteArray> Requests() const;
    bool Stopping() const { return stopping_; }

private:
    friend class TServerPeer;
    void Serve();
    void Record(const QByteArray &request);

    TBehaviour behaviour_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    QList<QByteArray> requests_;
    std::thread thread_;
};

// Behaviours shared by several tests.
// Answers every request on the connection with `reply`, keeping the connection open.
TLoopbackHttpServer::TBehaviour AnswerEach(QByteArray reply);
// Answers the first request with `reply`, then closes.
TLoopbackHttpServer::TBehaviour AnswerAndClose(QByteArray reply);
// Answers the first request with `reply`, then keeps the connection open without sending more.
TLoopbackHttpServer::TBehaviour AnswerAndStall(QByteArray reply);

} // namespace kyr::test
