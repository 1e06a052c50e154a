#include "support/loopback_http_server.h"

#include "net/http_client.h"
#include "net/http_error.h"
#include "net/http_limits.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::TLoopbackHttpServer;
using test::TServerPeer;

// One monitor's turn in a poll: connect with the short limit, GET, and always disconnect.
// Nullopt when the GET fails.
std::optional<QByteArray> Poll(THttpClient &client, const TLoopbackHttpServer &server)
{
    client.SetHost(server.Address());
    client.Connect(50ms);
    std::optional<QByteArray> body;
    try {
        body = client.Get(server.Url());
    } catch (const EHttpError &) {
    }
    client.Disconnect();
    return body;
}

const QByteArray kHello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

struct TExchangeCase
{
    const char *name;
    QByteArray reply;
    bool closeAfterReply;
    std::optional<QByteArray> body; // nullopt: the GET fails
};

void PrintTo(const TExchangeCase &exchange, std::ostream *out)
{
    *out << exchange.name;
}

const TExchangeCase kExchangeCases[] = {
    {"ContentLength", kHello, false, "hello"},
    {"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n", false,
     "hello"},
    {"UntilClose", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello", true, "hello"},
    {"InterimContinue", "HTTP/1.1 100 Continue\r\n\r\n" + kHello, false, "hello"},
    {"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", false, ""},
    {"Redirect301", "HTTP/1.1 301 Moved Permanently\r\nLocation: http://127.0.0.1/\r\nContent-Length: 0\r\n\r\n", false,
     std::nullopt},
    {"LocationOn200", "HTTP/1.1 200 OK\r\nLocation: http://127.0.0.1/\r\nContent-Length: 5\r\n\r\nhello", false,
     std::nullopt},
    {"NotModified304", "HTTP/1.1 304 Not Modified\r\nContent-Length: 0\r\n\r\n", false, std::nullopt},
    {"NotFound404", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", false, std::nullopt},
    {"ServerError500", "HTTP/1.1 500 Internal Server Error\r\n\r\noops", true, std::nullopt},
    {"HeaderLineOf16385Bytes",
     "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(kHttpMaxLineLength + 1 - 8, 'x') + "\r\nContent-Length: 5\r\n\r\nhello",
     false, std::nullopt},
    {"ClosedBeforeAnswering", "", true, std::nullopt},
};

class ExchangeCases : public testing::TestWithParam<TExchangeCase>
{};

TEST_P(ExchangeCases, GiveTheBodyOrFail)
{
    const TExchangeCase &exchange = GetParam();
    const TLoopbackHttpServer server(exchange.closeAfterReply ? test::AnswerAndClose(exchange.reply)
                                                              : test::AnswerEach(exchange.reply));
    THttpClient client;
    EXPECT_EQ(Poll(client, server), exchange.body);
}

INSTANTIATE_TEST_SUITE_P(Replies, ExchangeCases, testing::ValuesIn(kExchangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HttpClient, SendsExactlyTheFiveRequestLines)
{
    const TLoopbackHttpServer server(test::AnswerEach(kHello));
    THttpClient client;
    ASSERT_EQ(Poll(client, server), QByteArray("hello"));
    const QByteArray expected = "GET /api/v1/json_data.asp HTTP/1.1\r\n"
                                "Host: 127.0.0.1:"
        + QByteArray::number(server.Port())
        + "\r\n"
          "Accept: text/html, */*\r\n"
          "User-Agent: Mozilla/4.0 (MSIE 6.0; Windows NT 5.1)\r\n"
          "\r\n";
    EXPECT_EQ(server.Requests(), QList<QByteArray>{expected});
}

TEST(HttpClient, KeepsAnOpenConnectionForTheNextGetUnlessAskedToClose)
{
    const TLoopbackHttpServer keeping(test::AnswerEach(kHello));
    const TLoopbackHttpServer closing(
        test::AnswerEach("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello"));

    for (const TLoopbackHttpServer *server : {&keeping, &closing}) {
        THttpClient client;
        client.SetHost(server->Address());
        client.Connect(50ms);
        EXPECT_EQ(client.Get(server->Url()), "hello");
        EXPECT_EQ(client.Connected(), server == &keeping);
        EXPECT_EQ(client.Get(server->Url()), "hello");
        EXPECT_EQ(server->Connections(), server == &keeping ? 1 : 2);
        EXPECT_EQ(server->Requests().size(), 2);
    }
}

// The caller's own connect is thrown away when the last answer asked to close, and the GET
// reconnects with its own, longer limit: two connections per poll from the second poll on.
TEST(HttpClient, ReconnectsAfterAnAnswerThatAskedToClose)
{
    const TLoopbackHttpServer keeping(test::AnswerEach(kHello));
    const TLoopbackHttpServer closing(
        test::AnswerEach("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello"));
    THttpClient client;

    for (int poll = 0; poll < 2; ++poll)
        EXPECT_EQ(Poll(client, keeping), QByteArray("hello"));
    EXPECT_EQ(keeping.Connections(), 2);

    EXPECT_EQ(Poll(client, closing), QByteArray("hello"));
    EXPECT_EQ(closing.Connections(), 1);
    const auto start = Clock::now();
    EXPECT_EQ(Poll(client, closing), QByteArray("hello"));
    EXPECT_GE(Clock::now() - start, 50ms + 125ms);
    EXPECT_EQ(closing.Connections(), 3);
    EXPECT_EQ(closing.Requests().size(), 2);
}

TEST(HttpClient, FollowsTheUrlsHostAndPort)
{
    const TLoopbackHttpServer first(test::AnswerEach(kHello));
    const TLoopbackHttpServer second(test::AnswerEach("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecond"));
    THttpClient client;
    client.SetHost(first.Address());
    client.Connect(50ms);
    EXPECT_EQ(client.Get(second.Url()), "second");
    EXPECT_EQ(client.Port(), second.Port());
    EXPECT_TRUE(first.Requests().isEmpty());
}

TEST(HttpClient, FailsWhenTheServerStopsSending)
{
    const TLoopbackHttpServer server(test::AnswerAndStall("HTTP/1.1 200 OK\r\n\r\npart of a bo"));
    THttpClient client;
    EXPECT_EQ(Poll(client, server), std::nullopt);
}

TEST(HttpClient, FailsWhenTheConnectionIsResetWithinTheBody)
{
    const TLoopbackHttpServer server([](TServerPeer &peer) {
        if (peer.ReadRequest() && peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhello"))
            peer.ResetOnClose();
    });
    THttpClient client;
    EXPECT_EQ(Poll(client, server), std::nullopt);
}

// Each wait stays below the read timeout, so only the deadline of the whole exchange stops the
// drip; without it this close-delimited body would succeed after six seconds.
TEST(HttpClient, GivesUpOnAMonitorThatDripsItsAnswer)
{
    const TLoopbackHttpServer server([](TServerPeer &peer) {
        if (!peer.ReadRequest() || !peer.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"))
            return;
        for (int drop = 0; drop < 20; ++drop) {
            if (!peer.Send("x") || peer.WaitForClientClose(300ms))
                return;
        }
    });
    THttpClient client;
    EXPECT_EQ(Poll(client, server), std::nullopt);
}

// Answers that never end by themselves: a 2 GB Content-Length, endless chunks, endless headers.
TEST(HttpClient, GivesUpOnEndlessAnswers)
{
    const struct
    {
        QByteArray head;
        QByteArray unit;
    } floods[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n", QByteArray(65536, 'x')},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         ("400\r\n" + QByteArray(1024, 'c') + "\r\n").repeated(64)},
        {"HTTP/1.1 200 OK\r\n", QByteArray("X-More: yes\r\n").repeated(1000)},
    };
    for (const auto &[head, unit] : floods) {
        const TLoopbackHttpServer server([head, unit](TServerPeer &peer) {
            if (peer.ReadRequest() && peer.Send(head)) {
                while (peer.Send(unit)) {}
            }
        });
        THttpClient client;
        EXPECT_EQ(Poll(client, server), std::nullopt) << head.constData();
    }
}

} // namespace
} // namespace kyr
