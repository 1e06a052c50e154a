/*
 * Checks THttpClient::Connect against a TLoopbackHttpServer and against TIdlePort sockets that
 * refuse or never accept. A successful connect is expected to take time, and a refused one waits
 * for its whole limit. A malformed host never falls back to the previous host. Host names go
 * through an injected resolver function, and a lookup still running at the limit is abandoned.
 */
#include "support/loopback_http_server.h"

#include "net/http_client.h"
#include "net/http_error.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <memory>

namespace kyr {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::TLoopbackHttpServer;

// duration_cast truncates, so the EXPECT_GE checks can only be stricter than the true elapsed
// time.
std::chrono::milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// A loopback socket bound to a free port. Listening, it accepts `backlog` pending connections
// and then ignores further attempts, as a monitor that has stopped answering does; not listening,
// every connect to it is refused.
class TIdlePort
{
public:
    // Binding to port 0 lets the kernel pick a free loopback port, which getsockname then reads
    // back. m_descriptor is created by its member initializer before this body runs.
    explicit TIdlePort(bool listening)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_descriptor, reinterpret_cast<sockaddr *>(&address), length);
        ::getsockname(m_descriptor, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        // With a backlog of 0 the queue fills after very few connections. A socket that is bound
        // but not listening refuses every connect.
        if (listening)
            ::listen(m_descriptor, 0);
    }
    ~TIdlePort() { ::close(m_descriptor); }

    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Connects until the accept queue is full (closed connections stay queued until accepted).
    void FillBacklog()
    {
        THttpClient probe;
        probe.SetHost(Address());
        // Each probe is disconnected, but its connection stays queued because nothing accepts it.
        // The first connect that fails within 50 ms shows the queue is full and ends the loop, and
        // at most 8 attempts are made.
        for (int i = 0; i < 8; ++i) {
            try {
                probe.Connect(50ms);
            } catch (const EHttpError &) {
                return;
            }
            probe.Disconnect();
        }
    }

private:
    int m_descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    quint16 m_port = 0;
};

class TimedConnect : public testing::Test
{
protected:
    // Every request gets an empty 200 reply and the connection stays open, so one Connect per test
    // is enough.
    TLoopbackHttpServer server{test::AnswerEach("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n")};
};

TEST_F(TimedConnect, WaitsItsWholeScheduleEvenWhenAcceptedAtOnce)
{
    THttpClient client;
    client.SetHost(server.Address());

    auto start = Clock::now();
    // The server accepts at once, yet the call is expected to last at least the full 50 ms.
    client.Connect(50ms);
    EXPECT_GE(Since(start), 50ms);
    EXPECT_TRUE(client.Connected());

    client.Disconnect();
    EXPECT_FALSE(client.Connected());
    start = Clock::now();
    client.Connect(200ms);
    // With a 200 ms limit the test expects at least 125 ms rather than the whole limit.
    EXPECT_GE(Since(start), 125ms);
    EXPECT_TRUE(client.Connected());
}

TEST_F(TimedConnect, FailsOnAnOpenConnectionAndKeepsIt)
{
    THttpClient client;
    client.SetHost(server.Address());
    client.Connect(50ms);
    // Connecting while already connected throws, and the existing connection must survive the
    // failed call.
    EXPECT_THROW(client.Connect(50ms), EHttpError);
    EXPECT_TRUE(client.Connected());
}

TEST_F(TimedConnect, FailsForAMalformedAddressInsteadOfUsingThePreviousOne)
{
    THttpClient client;
    client.SetHost(server.Address());
    for (const char *address : {"127.0.0.1:0", "127.0.0.1:", "127.0.0.1:http", ""}) {
        client.SetHost(QString::fromLatin1(address));
        // A malformed address clears Host, so the following Connect has nothing to fall back on.
        // Connections() staying at 0 confirms the earlier valid address was never used.
        EXPECT_EQ(client.Host(), QString()) << address;
        EXPECT_THROW(client.Connect(50ms), EHttpError) << address;
        EXPECT_FALSE(client.Connected());
    }
    EXPECT_EQ(server.Connections(), 0);
}

TEST(TimedConnectFailures, RefusedAfterTheWholeLimit)
{
    const TIdlePort closedPort(false);
    THttpClient client;
    client.SetHost(closedPort.Address());
    const auto start = Clock::now();
    // A refused connect still blocks for the whole 50 ms before it throws.
    EXPECT_THROW(client.Connect(50ms), EHttpError);
    EXPECT_GE(Since(start), 50ms);
    EXPECT_FALSE(client.Connected());
}

TEST(TimedConnectFailures, TimesOutOnAPeerThatNeverAccepts)
{
    TIdlePort silentPort(true);
    // Once the backlog is full, new connection attempts get no answer, so Connect can only end by
    // timing out after its 200 ms.
    silentPort.FillBacklog();
    THttpClient client;
    client.SetHost(silentPort.Address());
    const auto start = Clock::now();
    EXPECT_THROW(client.Connect(200ms), EHttpError);
    EXPECT_GE(Since(start), 200ms);
    EXPECT_FALSE(client.Connected());
}

TEST_F(TimedConnect, LooksUpHostNames)
{
    // The resolver returns nullopt for any unknown name, which makes Connect throw.
    THttpClient client([](const QByteArray &name) -> std::optional<in_addr> {
        if (name != "kyr-monitor")
            return std::nullopt;
        return in_addr{htonl(INADDR_LOOPBACK)};
    });
    client.SetHost(QStringLiteral("kyr-monitor:%1").arg(server.Port()));
    client.Connect(50ms);
    EXPECT_TRUE(client.Connected());
    client.Disconnect();

    client.SetHost(QStringLiteral("unknown-monitor:%1").arg(server.Port()));
    EXPECT_THROW(client.Connect(50ms), EHttpError);
}

TEST_F(TimedConnect, LooksUpLocalhostWithTheSystemResolver)
{
    THttpClient client;
    client.SetHost(QStringLiteral("localhost:%1").arg(server.Port()));
    client.Connect(200ms);
    EXPECT_TRUE(client.Connected());
}

TEST_F(TimedConnect, GivesUpOnALookupStillRunningAtTheLimit)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto lookupDone = std::make_shared<std::atomic<bool>>(false);
    // The resolver captures the future and the flag by value. It can therefore keep running safely
    // after the test body, blocking for up to 5 s until release is set.
    THttpClient client([released, lookupDone](const QByteArray &) -> std::optional<in_addr> {
        released.wait_for(5s);
        *lookupDone = true;
        return in_addr{htonl(INADDR_LOOPBACK)};
    });
    client.SetHost(QStringLiteral("slow-name-server:%1").arg(server.Port()));

    EXPECT_THROW(client.Connect(50ms), EHttpError);
    // The flag is still false when Connect throws, which shows the call returned at its limit
    // rather than waiting for the lookup.
    EXPECT_FALSE(*lookupDone) << "the connect waited for the lookup";
    // Releasing the future lets the still-running lookup finish promptly instead of waiting out
    // its 5 s.
    release.set_value();
}

} // namespace
} // namespace kyr
