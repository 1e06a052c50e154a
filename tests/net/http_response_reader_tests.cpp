#include "net/http_error.h"
#include "net/http_limits.h"
#include "net/http_response_reader.h"
#include "net/memory_byte_source.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kyr {
namespace {

using Clock = std::chrono::steady_clock;
using TAtEnd = TMemoryByteSource::TAtEnd;

constexpr auto kFarDeadline = std::chrono::hours(1);

enum class TExpect { Accepted, Refused, Broken };

struct TReadCase
{
    const char *name;
    QByteArray response;
    TExpect expect;
    QByteArray body = {};
    TAtEnd atEnd = TAtEnd::Close;
};

void PrintTo(const TReadCase &readCase, std::ostream *out)
{
    *out << readCase.name;
}

QByteArray HeaderLineOf(qsizetype length)
{
    return "X-Padding: " + QByteArray(length - 11, 'p') + "\r\n";
}

const TReadCase kReadCases[] = {
    {"ContentLength", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", TExpect::Accepted, "hello"},
    {"BareLineFeeds", "HTTP/1.1 200 OK\nContent-Length: 5\n\nhello", TExpect::Accepted, "hello"},
    {"ContentLengthCutShort", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", TExpect::Broken},
    {"ContentLengthNotANumber", "HTTP/1.1 200 OK\r\nContent-Length: abc\r\n\r\nhello", TExpect::Accepted, ""},
    {"ContentLengthZero", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nhello", TExpect::Accepted, ""},
    {"ContentLengthAboveCap", "HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\nhello", TExpect::Broken},
    {"ContentLengthBeyond64Bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nhi",
     TExpect::Broken},
    {"ContentLengthBeforeChunked",
     "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
     TExpect::Accepted, "5\r\n"},
    {"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n",
     TExpect::Accepted, "hello world"},
    {"ChunkedUpperHexExtensionsAndTrailer",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\nA;name=value\r\n0123456789\r\n1 ext\r\n!\r\n"
     "0\r\nExpires: never\r\n\r\n",
     TExpect::Accepted, "0123456789!"},
    {"ChunkedClosedAfterLastChunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n",
     TExpect::Accepted, "hello"},
    {"ChunkSizeJunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", TExpect::Broken},
    {"ChunkSizeNegative", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nhello\r\n0\r\n\r\n",
     TExpect::Broken},
    {"ChunkSizeEmpty", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n\r\nhello\r\n0\r\n\r\n", TExpect::Broken},
    {"ChunkSizeOverflowing64Bits",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000005\r\nhello\r\n0\r\n\r\n", TExpect::Broken},
    {"ChunkSizeAboveCap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n100001\r\nhello\r\n0\r\n\r\n",
     TExpect::Broken},
    {"ChunkWithoutLineEnd", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhelloXX\r\n0\r\n\r\n",
     TExpect::Broken},
    {"ChunkCutShort", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", TExpect::Broken},
    {"ChunkedWithoutLastChunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", TExpect::Broken},
    {"UntilClose", "HTTP/1.0 200 OK\r\nServer: monitor\r\n\r\nhello", TExpect::Accepted, "hello"},
    {"UntilCloseStalls", "HTTP/1.1 200 OK\r\n\r\nhel", TExpect::Broken, "", TAtEnd::Stall},
    {"HeadStalls", "HTTP/1.1 200 OK\r\nContent-Le", TExpect::Broken, "", TAtEnd::Stall},
    {"InterimContinue",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 100 Continue\r\nX: y\r\n\r\n"
     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
     TExpect::Accepted, "ok"},
    {"NoContent", "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\nhello", TExpect::Accepted, ""},
    {"Redirect301", "HTTP/1.1 301 Moved Permanently\r\nLocation: /x\r\nContent-Length: 4\r\n\r\nmove",
     TExpect::Refused},
    {"Redirect307WithoutLocation", "HTTP/1.1 307 Temporary Redirect\r\nContent-Length: 0\r\n\r\n", TExpect::Refused},
    {"LocationOn200", "HTTP/1.1 200 OK\r\nLocation: /x\r\nContent-Length: 2\r\n\r\nok", TExpect::Refused},
    {"NotModified304", "HTTP/1.1 304 Not Modified\r\nContent-Length: 0\r\n\r\n", TExpect::Refused},
    {"NotFound404", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", TExpect::Refused},
    {"ServerError500", "HTTP/1.1 500 Internal Server Error\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nbad\r\n0\r\n\r\n",
     TExpect::Refused},
    {"Unauthorized401", "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n", TExpect::Refused},
    {"SwitchingProtocols101", "HTTP/1.1 101 Switching Protocols\r\nContent-Length: 0\r\n\r\n", TExpect::Refused},
    {"StatusCodeUnreadable", "HTTP/1.1 OK\r\nContent-Length: 0\r\n\r\n", TExpect::Refused},
    {"StatusLineWithoutSpace", "garbage\r\n\r\nmore garbage", TExpect::Refused},
    {"RefusedBodyStalls", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot", TExpect::Broken, "", TAtEnd::Stall},
    {"NothingAtAll", "", TExpect::Broken},
    {"ClosedWithinHeaders", "HTTP/1.1 200 OK\r\nContent-Length: 5", TExpect::Refused},
    {"HeaderLineAtLimit", "HTTP/1.1 200 OK\r\n" + HeaderLineOf(kHttpMaxLineLength) + "Content-Length: 2\r\n\r\nok",
     TExpect::Accepted, "ok"},
    {"HeaderLineBeyondLimit", "HTTP/1.1 200 OK\r\n" + HeaderLineOf(kHttpMaxLineLength + 1) + "\r\nok", TExpect::Broken},
    {"StatusLineBeyondLimit", "HTTP/1.1 200 " + QByteArray(kHttpMaxLineLength, 'K') + "\r\n\r\n", TExpect::Broken},
    {"UnendedLineBeyondLimitAtClose", "HTTP/1.1 200 " + QByteArray(kHttpMaxLineLength, 'K'), TExpect::Broken},
    {"HeadBeyondCap", "HTTP/1.1 200 OK\r\n" + HeaderLineOf(16000).repeated(5) + "\r\nok", TExpect::Broken},
    {"EndlessInterimAnswers", QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(5000), TExpect::Broken},
};

// Each case is read whole, in pieces of seven bytes (lines and sizes split across receives) and
// byte by byte.
class ResponseReaderCases : public testing::TestWithParam<std::tuple<TReadCase, qsizetype>>
{};

TEST_P(ResponseReaderCases, ReadsAsExpected)
{
    const auto &[readCase, piece] = GetParam();
    TMemoryByteSource source(readCase.response, piece, readCase.atEnd);
    TInputBuffer input;
    THttpResponse head;
    THttpResponseReader reader(source, input, Clock::now() + kFarDeadline);

    if (readCase.expect == TExpect::Broken) {
        EXPECT_THROW(reader.ReadGetResponse(head), EHttpError);
        return;
    }
    const TGetOutcome outcome = reader.ReadGetResponse(head);
    EXPECT_EQ(outcome.accepted, readCase.expect == TExpect::Accepted) << outcome.rejection;
    EXPECT_EQ(outcome.body, readCase.body);
}

INSTANTIATE_TEST_SUITE_P(Responses, ResponseReaderCases,
                         testing::Combine(testing::ValuesIn(kReadCases), testing::Values(kHttpRecvBufferSize, 7, 1)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_Piece"
                                 + std::to_string(std::get<1>(info.param));
                         });

struct ReaderFixture : testing::Test
{
    TGetOutcome Read(TByteSource &source, Clock::time_point deadline = Clock::now() + kFarDeadline)
    {
        return THttpResponseReader(source, input, deadline).ReadGetResponse(head);
    }

    TInputBuffer input;
    THttpResponse head;
};

TEST_F(ReaderFixture, LeavesTheBytesAfterABodyForTheNextResponse)
{
    TMemoryByteSource source("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1 404 Not Found\r\n\r\n",
                             kHttpRecvBufferSize);
    EXPECT_EQ(Read(source).body, "ok");
    EXPECT_EQ(input.Unread(), "HTTP/1.1 404 Not Found\r\n\r\n");
}

TEST_F(ReaderFixture, ConsumesChunkTrailersUpToTheEmptyLine)
{
    TMemoryByteSource source(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nA: b\r\nC: d\r\n\r\nnext",
        kHttpRecvBufferSize);
    EXPECT_EQ(Read(source).body, "ok");
    EXPECT_EQ(input.Unread(), "next");
}

TEST_F(ReaderFixture, KeepsTheLastBlockAfterInterimAnswers)
{
    TMemoryByteSource source(
        "HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
        kHttpRecvBufferSize);
    ASSERT_TRUE(Read(source).accepted);
    EXPECT_EQ(head.StatusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(head.HeaderLines(), QList<QByteArray>{"Content-Length: 0"});
}

TEST_F(ReaderFixture, FailsOnceTheDeadlineHasPassed)
{
    TMemoryByteSource source("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", kHttpRecvBufferSize);
    EXPECT_THROW(Read(source, Clock::now() - std::chrono::milliseconds(1)), EHttpError);
}

// The body cap holds for every way a body can be framed: a body of exactly the cap is taken whole,
// one byte more fails the exchange.
struct TFraming
{
    const char *name;
    QByteArray (*frame)(const QByteArray &body);
};

void PrintTo(const TFraming &framing, std::ostream *out)
{
    *out << framing.name;
}

const TFraming kFramings[] = {
    {"ContentLength",
     [](const QByteArray &body) {
         return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
     }},
    {"UntilClose", [](const QByteArray &body) { return "HTTP/1.1 200 OK\r\n\r\n" + body; }},
    {"Chunked",
     [](const QByteArray &body) {
         QByteArray framed = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
         for (qsizetype start = 0; start < body.size(); start += 4000) {
             const QByteArray chunk = body.mid(start, 4000);
             framed += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
         }
         return framed + "0\r\n\r\n";
     }},
};

class BodyCap : public ReaderFixture, public testing::WithParamInterface<TFraming>
{};

TEST_P(BodyCap, TakesABodyOfTheCapAndNotOneByteMore)
{
    const QByteArray atCap(kHttpMaxBodyBytes, ',');
    TMemoryByteSource fits(GetParam().frame(atCap), kHttpRecvBufferSize);
    const TGetOutcome outcome = Read(fits);
    EXPECT_TRUE(outcome.accepted) << outcome.rejection;
    EXPECT_EQ(outcome.body.size(), kHttpMaxBodyBytes);

    TMemoryByteSource beyond(GetParam().frame(atCap + ','), kHttpRecvBufferSize);
    TInputBuffer freshInput;
    EXPECT_THROW(THttpResponseReader(beyond, freshInput, Clock::now() + kFarDeadline).ReadGetResponse(head),
                 EHttpError);
}

INSTANTIATE_TEST_SUITE_P(Framings, BodyCap, testing::ValuesIn(kFramings),
                         [](const auto &info) { return std::string(info.param.name); });

// A peer that sends a head, then the same unit for ever, as fast as it is read.
class TEndlessSource final : public TByteSource
{
public:
    TEndlessSource(QByteArray head, QByteArray unit) : m_head(std::move(head)), m_unit(std::move(unit)) {}

    std::size_t Receive(std::span<char> into, std::chrono::milliseconds) override
    {
        for (std::size_t i = 0; i < into.size(); ++i, ++m_delivered) {
            into[i] = m_delivered < m_head.size() ? m_head[m_delivered]
                                                  : m_unit[(m_delivered - m_head.size()) % m_unit.size()];
        }
        return into.size();
    }

    qsizetype Delivered() const { return m_delivered; }

private:
    QByteArray m_head;
    QByteArray m_unit;
    qsizetype m_delivered = 0;
};

struct TEndlessCase
{
    const char *name;
    QByteArray head;
    QByteArray unit;
    qsizetype mostRead; // what a bounded reader may take before it gives up
};

void PrintTo(const TEndlessCase &endless, std::ostream *out)
{
    *out << endless.name;
}

// Nothing here ends by itself: the reader must give up after a bounded number of bytes.
class EndlessResponses : public testing::TestWithParam<TEndlessCase>
{};

TEST_P(EndlessResponses, FailWithinTheirCap)
{
    const TEndlessCase &endless = GetParam();
    TEndlessSource source(endless.head, endless.unit);
    TInputBuffer input;
    THttpResponse head;
    EXPECT_THROW(THttpResponseReader(source, input, Clock::now() + kFarDeadline).ReadGetResponse(head), EHttpError);
    EXPECT_LE(source.Delivered(), endless.mostRead);
}

constexpr qsizetype kSlack = 2 * kHttpRecvBufferSize;

INSTANTIATE_TEST_SUITE_P(
    Responses, EndlessResponses,
    testing::Values(TEndlessCase{"HugeContentLength", "HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n", "x",
                                 kSlack},
                    TEndlessCase{"UntilClose", "HTTP/1.1 200 OK\r\n\r\n", "x", kHttpMaxBodyBytes + kSlack},
                    TEndlessCase{"Chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                 "400\r\n" + QByteArray(1024, 'c') + "\r\n", kHttpMaxBodyBytes + kSlack},
                    TEndlessCase{"RefusedBody", "HTTP/1.1 500 Oops\r\n\r\n", "x", kHttpMaxBodyBytes + kSlack},
                    TEndlessCase{"HeaderLines", "HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", kHttpMaxHeadBytes + kSlack},
                    TEndlessCase{"InterimAnswers", "", "HTTP/1.1 100 Continue\r\n\r\n", kHttpMaxHeadBytes + kSlack},
                    TEndlessCase{"OneLongLine", "HTTP/1.1 200 OK\r\nX-Long: ", "y", kHttpMaxLineLength + kSlack}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kyr
