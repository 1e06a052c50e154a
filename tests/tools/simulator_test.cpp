/*
 * Starts simulated monitors in-process through RunningSimulator, each given a FaultMode by
 * constantMonitors, and talks to them over raw sockets with RawConnection so every byte of the
 * HTTP exchange can be checked. The tests cover keep-alive and pipelining, each fault's answer and
 * whether the connection survives it, refused connections for absent monitors, slow monitors not
 * holding up others, many clients at once, bad requests, flooding, and a port clash at start-up.
 * Expected bodies are rebuilt with constantBody, so a served reading must match the first value of
 * a ConstantReadings for the same monitor number.
 */
#include "kyrsim/constant_readings.h"
#include "kyrsim/reading_body.h"
#include "kyrsim/replies.h"
#include "raw_http_client.h"
#include "support/running_simulator.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <ostream>

namespace kyr::sim {
namespace {

using namespace std::chrono_literals;
using test::constantMonitors;
using test::RawConnection;
using test::RawResponse;
using test::RunningSimulator;

// Builds a fresh ConstantReadings for the monitor on each call and renders its first value with
// readingBody, giving the exact body a test expects; the monitor numbers are the 1-based ones
// passed to simulator.monitor.
QByteArray constantBody(int monitor)
{
    ConstantReadings readings(monitor, 0);
    return readingBody(readings.next(), monitor);
}

std::unique_ptr<RawConnection> connectTo(const Endpoint &endpoint)
{
    auto connection = std::make_unique<RawConnection>(endpoint.address, endpoint.port);
    // A failed connect is a non-fatal failure naming the monitor and errno, and the connection is
    // still returned, so the caller's later ASSERT on a response is what stops the test.
    EXPECT_TRUE(connection->isConnected()) << "monitor " << endpoint.number << ": errno " << connection->connectError();
    return connection;
}

TEST(Simulator, NormalMonitorAnswersManyRequestsOnOneConnection)
{
    RunningSimulator simulator(constantMonitors({FaultMode::Normal, FaultMode::Normal}));
    ASSERT_FALSE(simulator.startError());
    // Both monitors get the same checks; three requests on one connection show it stays open
    // between answers.
    for (int monitor : {1, 2}) {
        const Endpoint &endpoint = simulator.monitor(monitor);
        EXPECT_TRUE(endpoint.listening);
        EXPECT_NE(endpoint.port, 0);
        const auto connection = connectTo(endpoint);
        for (int request = 0; request < 3; ++request) {
            connection->sendGet();
            const std::optional<RawResponse> response = connection->readResponse();
            ASSERT_TRUE(response);
            EXPECT_EQ(response->status, 200);
            // Content-Length must equal the body size and no Connection header may appear; this is
            // what lets a keep-alive client find where each answer ends and reuse the socket.
            EXPECT_EQ(response->header("Content-Length").toInt(), response->body.size());
            EXPECT_FALSE(response->hasHeader("Connection"));
            EXPECT_EQ(response->body, constantBody(monitor));
        }
    }
}

TEST(Simulator, AnswersPipelinedRequestsInOrder)
{
    RunningSimulator simulator(constantMonitors({FaultMode::Normal}));
    const auto connection = connectTo(simulator.monitor(1));
    // Three pipelined requests go out in one write. The second asks for another path and the third
    // carries Connection: close, so the statuses 200, 404, 200 only come back if the requests are
    // answered one by one in arrival order.
    connection->send("GET /api/v1/json_data.asp HTTP/1.1\r\n\r\nGET /other HTTP/1.1\r\n\r\n"
                     "GET /api/v1/json_data.asp HTTP/1.1\r\nConnection: close\r\n\r\n");
    for (int status : {200, 404, 200}) {
        const auto response = connection->readResponse();
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, status);
    }
    EXPECT_TRUE(connection->closedByServer()) << "the client asked to close";
}

// One parameter row holds the fault, the checks every response under it must pass, and whether the
// server must close after the first answer. When closes is false, the test sends a second request
// on the same socket and runs check again.
struct FaultCase
{
    FaultMode fault;
    std::function<void(const RawResponse &)> check;
    bool closes = false;
};

// gtest calls this to print a parameter in failure messages. Without it, the struct, which holds a
// std::function, would be shown as raw bytes.
void PrintTo(const FaultCase &c, std::ostream *out)
{
    *out << faultModeName(c.fault).toStdString();
}

// Only CloseDelimited and ConnectionClose set closes; every other fault must leave the connection
// usable for a second request. Chunked's check compares the body with the unframed payload of
// monitor 1.
const FaultCase kFaultCases[] = {
    {FaultMode::NotFound,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 404);
         EXPECT_EQ(response.body, "<html><body><h1>404 Not Found</h1></body></html>");
     }},
    {FaultMode::Moved,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 301);
         EXPECT_EQ(response.header("Location"), "/api/v2/json_data.asp");
     }},
    {FaultMode::Chunked,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 200);
         EXPECT_EQ(response.header("Transfer-Encoding"), "chunked");
         EXPECT_FALSE(response.hasHeader("Content-Length"));
         EXPECT_EQ(response.body, constantBody(1));
     }},
    {FaultMode::CloseDelimited,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 200);
         EXPECT_FALSE(response.hasHeader("Content-Length"));
         EXPECT_FALSE(response.hasHeader("Transfer-Encoding"));
         EXPECT_EQ(response.body, constantBody(1));
     },
     true},
    {FaultMode::ConnectionClose,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 200);
         EXPECT_EQ(response.header("Connection"), "close");
         EXPECT_EQ(response.body, constantBody(1));
     },
     true},
    {FaultMode::Garbage,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 200);
         EXPECT_EQ(response.body.size(), kGarbageSize);
         EXPECT_FALSE(response.body.contains("Voltage"));
     }},
    {FaultMode::Oversized,
     [](const RawResponse &response) {
         EXPECT_EQ(response.status, 200);
         EXPECT_GT(response.body.size(), kOversizedPadding);
         // chopped(1) drops the payload's last byte, so the check accepts padding that begins
         // where that byte would be; the body must also be longer than kOversizedPadding.
         EXPECT_TRUE(response.body.startsWith(constantBody(1).chopped(1)));
     }},
};

class FaultModeTest : public testing::TestWithParam<FaultCase>
{};

TEST_P(FaultModeTest, AnswersAsTheFaultPrescribes)
{
    // Each case gets its own simulator with a single monitor, so one fault cannot affect the next
    // case.
    const FaultCase &c = GetParam();
    RunningSimulator simulator(constantMonitors({c.fault}));
    const auto connection = connectTo(simulator.monitor(1));
    connection->sendGet();
    const std::optional<RawResponse> response = connection->readResponse();
    ASSERT_TRUE(response);
    c.check(*response);
    // Closing faults end here. For the rest, a second request on the same socket must get an
    // answer that passes the same checks.
    if (c.closes) {
        EXPECT_TRUE(connection->closedByServer());
        return;
    }
    connection->sendGet();
    const std::optional<RawResponse> second = connection->readResponse();
    ASSERT_TRUE(second) << "the connection should stay usable";
    c.check(*second);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultModeTest, testing::ValuesIn(kFaultCases), [](const testing::TestParamInfo<FaultCase> &info) {
        // gtest test names may hold only letters, digits and underscores, so hyphens are removed.
        // A name beginning with a digit gets a "Status" prefix, and a name such as "x-y" becomes
        // "xy".
        QString name = faultModeName(info.param.fault);
        return (name.front().isDigit() ? "Status" + name : name.remove(QLatin1Char('-'))).toStdString();
    });

TEST(Simulator, AbsentMonitorRefusesConnections)
{
    RunningSimulator simulator(constantMonitors({FaultMode::Absent, FaultMode::Normal}));
    ASSERT_FALSE(simulator.startError());
    const Endpoint &absent = simulator.monitor(1);
    EXPECT_FALSE(absent.listening);
    EXPECT_NE(absent.port, 0);
    EXPECT_EQ(readinessLine(absent), QStringLiteral("absent 1 127.0.0.1:%1").arg(absent.port));
    EXPECT_EQ(readinessLine(simulator.monitor(2)),
              QStringLiteral("listening 2 127.0.0.1:%1").arg(simulator.monitor(2).port));
    RawConnection connection(absent.address, absent.port);
    EXPECT_EQ(connection.connectError(), ECONNREFUSED);
}

TEST(Simulator, SlowMonitorsDoNotHoldUpTheOthers)
{
    // The requests to the hanging and dripping monitors are sent first and left unanswered, so
    // monitor 3 must answer three requests while the other two are still busy.
    RunningSimulator simulator(constantMonitors({FaultMode::Hang, FaultMode::Drip, FaultMode::Normal}));
    const auto hanging = connectTo(simulator.monitor(1));
    const auto dripping = connectTo(simulator.monitor(2));
    hanging->sendGet();
    dripping->sendGet();

    const auto normal = connectTo(simulator.monitor(3));
    for (int i = 0; i < 3; ++i) {
        normal->sendGet();
        const auto response = normal->readResponse();
        ASSERT_TRUE(response);
        EXPECT_EQ(response->body, constantBody(3));
    }

    // At one byte every 300 ms, 800 ms of reading yields two or three bytes, and the bounds 1 to 5
    // leave room for timing jitter. The bytes read must be a prefix of a 200 status line.
    const QByteArray dripped = dripping->readFor(800ms);
    EXPECT_GE(dripped.size(), 1);
    EXPECT_LE(dripped.size(), 5) << "one byte every 300 ms";
    EXPECT_TRUE(QByteArray("HTTP/1.1 200 OK").startsWith(dripped)) << dripped.toStdString();
    // Unlike Drip, Hang sends no byte at all within 100 ms, and it keeps the socket open.
    EXPECT_EQ(hanging->readFor(100ms), QByteArray());
    EXPECT_FALSE(hanging->closedByServer(100ms));
}

// A client that reads the body of an error answer until the connection closes waits for ever.
TEST(Simulator, ErrorStallSendsAnErrorHeadAndStaysSilent)
{
    // This head carries neither Content-Length nor Transfer-Encoding, so no end of body is
    // signalled. The test then checks that nothing follows it and that the socket stays open for
    // another 300 ms.
    RunningSimulator simulator(constantMonitors({FaultMode::ErrorStall}));
    const auto connection = connectTo(simulator.monitor(1));
    connection->sendGet();

    EXPECT_EQ(connection->readFor(300ms),
              QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\n\r\n"));
    EXPECT_FALSE(connection->closedByServer(300ms));
}

TEST(Simulator, ServesManyClientsAtOnce)
{
    RunningSimulator simulator(constantMonitors({FaultMode::Normal, FaultMode::Chunked}));
    std::vector<std::unique_ptr<RawConnection>> connections;
    // All 32 requests are sent before any answer is read, so the server must hold 32 connections
    // at once. Client i goes to monitor 1 + i % 2, so client 5 expects monitor 2's body.
    for (int i = 0; i < 32; ++i) {
        connections.push_back(connectTo(simulator.monitor(1 + i % 2)));
        connections.back()->sendGet();
    }
    for (std::size_t i = 0; i < connections.size(); ++i) {
        const auto response = connections[i]->readResponse();
        ASSERT_TRUE(response) << "client " << i;
        EXPECT_EQ(response->body, constantBody(1 + int(i % 2)));
    }
}

TEST(Simulator, AnswersOtherRequestsWithErrors)
{
    RunningSimulator simulator(constantMonitors({FaultMode::Normal}));
    const auto connection = connectTo(simulator.monitor(1));
    // The 404 and 405 answers must keep the connection open, since each next request goes on the
    // same socket; only the malformed "HELLO" line gets 400 followed by a close.
    connection->send("GET /api/v1/other.asp HTTP/1.1\r\n\r\n");
    auto response = connection->readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 404);

    connection->send("POST /api/v1/json_data.asp HTTP/1.1\r\n\r\n");
    response = connection->readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 405);
    EXPECT_EQ(response->header("Allow"), "GET");

    connection->send("HELLO\r\n\r\n");
    response = connection->readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 400);
    EXPECT_TRUE(connection->closedByServer());
}

TEST(Simulator, DropsAClientThatFloodsIt)
{
    // Hang never answers, so the pending request and 256 KiB of 'a' pile up unread on the server,
    // which must then close the connection.
    RunningSimulator simulator(constantMonitors({FaultMode::Hang}));
    const auto connection = connectTo(simulator.monitor(1));
    connection->sendGet();
    connection->send(QByteArray(256 * 1024, 'a'));
    EXPECT_TRUE(connection->closedByServer());
}

TEST(Simulator, ReportsAPortInUse)
{
    RunningSimulator first(constantMonitors({FaultMode::Normal}));
    SimOptions options = constantMonitors({FaultMode::Normal, FaultMode::Normal});
    // monitors is indexed from zero, so monitors[1] is monitor 2. It is given the port the first
    // simulator already holds, and the start error must name monitor 2 and that address.
    options.monitors[1].port = first.monitor(1).port;
    RunningSimulator second(options);
    ASSERT_TRUE(second.startError());
    EXPECT_TRUE(second.startError()->startsWith(
        QStringLiteral("monitor 2: cannot use 127.0.0.1:%1").arg(first.monitor(1).port)))
        << second.startError()->toStdString();
}

} // namespace
} // namespace kyr::sim
