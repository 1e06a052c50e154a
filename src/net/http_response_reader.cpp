#include "net/http_response_reader.h"

#include "net/http_error.h"
#include "net/http_limits.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kyr {
namespace {

using std::chrono::milliseconds;

bool IsRedirect(const THttpResponse &head)
{
    const int code = head.StatusCode();
    return (code >= 300 && code <= 399 && code != 304) || head.HasLocation();
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The size at the start of a chunk line, before any extension (after ";" or a space). Junk, a
// sign or a size beyond `room` fails: taking junk for 0 would end the body early and pass off
// a cut-down reading as the whole one.
qint64 ParseChunkSize(const QByteArray &line, qint64 room)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ' ' && line[end] != '\t')
        ++end;
    const QByteArrayView digits = QByteArrayView(line).first(end);
    if (digits.isEmpty())
        throw EHttpError("Chunk line without a size");

    qint64 size = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            throw EHttpError("Malformed chunk size: " + line.left(40).toStdString());
        size = size * 16 + digit;
        if (size > room)
            throw EHttpError("Body larger than " + std::to_string(kHttpMaxBodyBytes) + " bytes");
    }
    return size;
}

TGetOutcome Accepted(QByteArray body)
{
    return {true, std::move(body), {}};
}

TGetOutcome Refused(const THttpResponse &head, const char *reason)
{
    return {false, {}, std::string(reason) + ": " + head.StatusLine().left(200).toStdString()};
}

} // namespace

THttpResponseReader::THttpResponseReader(TByteSource &source, TInputBuffer &input, Clock::time_point deadline)
    : m_source(source)
    , m_input(input)
    , m_deadline(deadline)
{
}

TGetOutcome THttpResponseReader::ReadGetResponse(THttpResponse &head)
{
    ReadHead(head);
    const int code = head.StatusCode();

    if (IsRedirect(head)) {
        ReadBody(head, kHttpFailureBodyWait);
        return Refused(head, "Redirects are not followed");
    }
    if (code >= 200 && code <= 299) {
        if (m_peerClosed)
            return Refused(head, "Connection closed within the headers");
        return Accepted(code == 204 ? QByteArray() : ReadBody(head, kHttpReadTimeout));
    }
    ReadBody(head, kHttpFailureBodyWait);
    return Refused(head, "Refused answer");
}

void THttpResponseReader::ReadHead(THttpResponse &head)
{
    do {
        head.Clear();
        std::optional<QByteArray> statusLine = ReadHeadLine(kHttpReadTimeout);
        if (!statusLine)
            throw EHttpError("Connection closed before a response");
        head.SetStatusLine(std::move(*statusLine));
        // A peer that closes within the headers ends them there.
        while (std::optional<QByteArray> line = ReadHeadLine(kHttpReadTimeout)) {
            if (line->isEmpty())
                break;
            head.AddHeaderLine(std::move(*line));
        }
    } while (head.StatusCode() == 100);
}

std::optional<QByteArray> THttpResponseReader::ReadHeadLine(milliseconds wait)
{
    std::optional<QByteArray> line = ReadLine(wait);
    if (line) {
        m_headBytes += line->size() + 2;
        if (m_headBytes > kHttpMaxHeadBytes)
            throw EHttpError("Response head larger than " + std::to_string(kHttpMaxHeadBytes) + " bytes");
    }
    return line;
}

// A line is the bytes up to a line feed, without it and without a carriage return right before it.
// When the peer has closed, what is left forms the last line; nothing left gives no line.
std::optional<QByteArray> THttpResponseReader::ReadLine(milliseconds wait)
{
    // Room for the longest allowed line with its CR LF: no line feed within it means too long.
    constexpr qsizetype kWindow = kHttpMaxLineLength + 2;
    const auto tooLong = [] { return EHttpError("Line longer than " + std::to_string(kHttpMaxLineLength) + " bytes"); };
    const auto takeLine = [&](qsizetype length, qsizetype consumed) {
        QByteArrayView line = m_input.Unread().first(length);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > kHttpMaxLineLength)
            throw tooLong();
        QByteArray result = line.toByteArray();
        m_input.Consume(consumed);
        return result;
    };

    qsizetype scanned = 0;
    for (;;) {
        const QByteArrayView unread = m_input.Unread();
        const QByteArrayView window = unread.first(std::min(unread.size(), kWindow));
        const auto lineFeed = std::find(window.begin() + scanned, window.end(), '\n');
        if (lineFeed != window.end()) {
            const qsizetype length = lineFeed - window.begin();
            return takeLine(length, length + 1);
        }
        if (window.size() == kWindow)
            throw tooLong();
        scanned = window.size();
        if (!Fill(wait)) {
            const qsizetype rest = m_input.Unread().size();
            if (rest == 0)
                return std::nullopt;
            return takeLine(rest, rest);
        }
    }
}

QByteArray THttpResponseReader::ReadBody(const THttpResponse &head, milliseconds wait)
{
    const qint64 length = head.ContentLength();
    if (length > 0) {
        if (length > kHttpMaxBodyBytes)
            throw EHttpError("Body of " + std::to_string(length) + " bytes announced");
        QByteArray body;
        AppendExactly(body, length, wait);
        return body;
    }
    if (head.TransferEncoding().toLower().contains("chunked"))
        return ReadChunked(wait);
    if (!head.HasContentLength())
        return ReadUntilClose(wait);
    return {};
}

QByteArray THttpResponseReader::ReadUntilClose(milliseconds wait)
{
    QByteArray body;
    do {
        const QByteArrayView unread = m_input.Unread();
        if (body.size() + unread.size() > kHttpMaxBodyBytes)
            throw EHttpError("Body larger than " + std::to_string(kHttpMaxBodyBytes) + " bytes");
        body.append(unread);
        m_input.Consume(unread.size());
    } while (Fill(wait));
    return body;
}

QByteArray THttpResponseReader::ReadChunked(milliseconds wait)
{
    QByteArray body;
    for (;;) {
        const std::optional<QByteArray> sizeLine = ReadLine(wait);
        if (!sizeLine)
            throw EHttpError("Connection closed before the last chunk");
        const qint64 size = ParseChunkSize(*sizeLine, kHttpMaxBodyBytes - body.size());
        if (size == 0)
            break;
        AppendExactly(body, size, wait);
        const std::optional<QByteArray> lineEnd = ReadLine(wait);
        if (!lineEnd || !lineEnd->isEmpty())
            throw EHttpError("Chunk not followed by a line end");
    }
    // Trailer lines up to the empty line; a peer that closes after the last chunk ends them too.
    while (const std::optional<QByteArray> trailer = ReadHeadLine(wait)) {
        if (trailer->isEmpty())
            break;
    }
    return body;
}

// A peer that closes before `count` bytes have come fails the read: a cut-off reading must not be
// taken for a whole one.
void THttpResponseReader::AppendExactly(QByteArray &body, qint64 count, milliseconds wait)
{
    while (count > 0) {
        if (m_input.Unread().isEmpty() && !Fill(wait))
            throw EHttpError("Connection closed before the end of the body");
        const QByteArrayView unread = m_input.Unread();
        const qsizetype taken = std::min<qint64>(count, unread.size());
        body.append(unread.first(taken));
        m_input.Consume(taken);
        count -= taken;
    }
}

// Receives once more, waiting at most `wait` and never past the deadline. False when the peer has
// closed.
bool THttpResponseReader::Fill(milliseconds wait)
{
    if (m_peerClosed)
        return false;
    const auto left = std::chrono::ceil<milliseconds>(m_deadline - Clock::now());
    if (left <= milliseconds::zero())
        throw EHttpError("No complete answer within " + std::to_string(kHttpExchangeDeadline.count()) + " ms");
    if (m_input.ReceiveFrom(m_source, std::min(wait, left)) == 0)
        m_peerClosed = true;
    return !m_peerClosed;
}

} // namespace kyr
