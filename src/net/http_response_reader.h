#pragma once

#include "net/byte_source.h"
#include "net/http_response.h"
#include "net/input_buffer.h"

#include <QByteArray>

#include <chrono>
#include <optional>
#include <string>

namespace kyr {

// A response read to its end as HTTP frames it, accepted or refused.
struct TGetOutcome
{
    bool accepted = false;
    QByteArray body; // of an accepted response; a refused one's body is read and dropped
    std::string rejection; // why a refused response fails the exchange
};

// Reads the response to one GET from a byte source: the status line and headers (skipping interim
// 100 answers), the verdict, and the body by Content-Length, chunks or until the peer closes.
// Every wait is cut short by the exchange deadline; the head, each line and the body are capped
// (see http_limits.h), and no announced size is trusted for allocation.
class THttpResponseReader
{
public:
    using Clock = std::chrono::steady_clock;

    THttpResponseReader(TByteSource &source, TInputBuffer &input, Clock::time_point deadline);

    // Fills `head` and returns the outcome. Throws EHttpError when the stream breaks: a wait
    // that passes, the deadline, a line or head or body beyond its cap, malformed chunks, or
    // the peer closing where more data are needed. After a throw the connection is out of step.
    TGetOutcome ReadGetResponse(THttpResponse &head);

    // Whether a receive has seen the peer close its side.
    bool PeerClosed() const { return m_peerClosed; }

private:
    void ReadHead(THttpResponse &head);
    std::optional<QByteArray> ReadHeadLine(std::chrono::milliseconds wait);
    std::optional<QByteArray> ReadLine(std::chrono::milliseconds wait);
    QByteArray ReadBody(const THttpResponse &head, std::chrono::milliseconds wait);
    QByteArray ReadUntilClose(std::chrono::milliseconds wait);
    QByteArray ReadChunked(std::chrono::milliseconds wait);
    void AppendExactly(QByteArray &body, qint64 count, std::chrono::milliseconds wait);
    bool Fill(std::chrono::milliseconds wait);

    TByteSource &m_source;
    TInputBuffer &m_input;
    Clock::time_point m_deadline;
    bool m_peerClosed = false;
    qsizetype m_headBytes = 0;
};

} // namespace kyr
