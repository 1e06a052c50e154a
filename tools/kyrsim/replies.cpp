/*
 * Assembles the raw HTTP/1.1 responses a monitor sends: the reading document in the shape each
 * fault mode calls for, and the error pages for rejected requests. Each response is built as one
 * byte string, and the Reply also says how MonitorConnection delivers it and whether the
 * connection closes afterwards. Only the chunked, close-delimited and error-stall replies go out
 * without Content-Length.
 */
#include "kyrsim/replies.h"

#include "kyrsim/reading_body.h"

#include <QList>

namespace kyr::sim {

namespace {

const QByteArray kOk = "200 OK";
const QByteArray kJson = "application/json";

QByteArray response(const QByteArray &status, const QList<QByteArray> &headers, const QByteArray &body)
{
    QByteArray bytes = "HTTP/1.1 " + status + "\r\n";
    for (const QByteArray &header : headers)
        bytes += header + "\r\n";
    // The empty line ends the header block, and the body follows unchanged.
    return bytes + "\r\n" + body;
}

QByteArray withLength(const QByteArray &status, const QByteArray &type, const QByteArray &body,
                      const QList<QByteArray> &extraHeaders = {})
{
    // Content-Length is taken from the final body, so the body must not change after this call.
    const QList<QByteArray> headers{"Content-Type: " + type, "Content-Length: " + QByteArray::number(body.size())};
    return response(status, headers + extraHeaders, body);
}

QByteArray htmlPage(const QByteArray &status, const QList<QByteArray> &extraHeaders = {})
{
    // The status text also serves as the page heading, for example "<h1>404 Not Found</h1>".
    return withLength(status, "text/html", "<html><body><h1>" + status + "</h1></body></html>", extraHeaders);
}

QByteArray chunked(const QByteArray &body)
{
    QByteArray encoded;
    // Each chunk is its size in hex, CRLF, the data and CRLF; a zero-size chunk followed by an
    // empty line ends the body, and an empty body yields only that terminator.
    for (qsizetype start = 0; start < body.size(); start += kChunkSize) {
        const QByteArray chunk = body.mid(start, kChunkSize);
        encoded += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return encoded + "0\r\n\r\n";
}

QByteArray randomBytes(qsizetype size, std::mt19937_64 &random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    // Left uninitialized because the loop overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(byte(random));
    return bytes;
}

} // namespace

Reply documentReply(FaultMode fault, const Reading &reading, int monitorNumber, std::mt19937_64 &random)
{
    // Built for every mode, even those whose reply does not use it.
    const QByteArray body = readingBody(reading, monitorNumber);
    switch (fault) {
    case FaultMode::Normal:
    case FaultMode::Absent: // never asked, as nothing listens
        return {withLength(kOk, kJson, body)};
    case FaultMode::Hang:
        return {{}, Reply::Delivery::Never};
    case FaultMode::Drip:
        return {withLength(kOk, kJson, body), Reply::Delivery::Drip};
    case FaultMode::NotFound:
        return errorReply(RequestError::NotFound);
    case FaultMode::ErrorStall:
        // A client reads such a body until the server closes, which it never does.
        return {response("500 Internal Server Error", {"Content-Type: text/html"}, {})};
    case FaultMode::Moved:
        return {htmlPage("301 Moved Permanently", {"Location: /api/v2/json_data.asp"})};
    case FaultMode::Chunked:
        return {response(kOk, {"Content-Type: " + kJson, "Transfer-Encoding: chunked"}, chunked(body))};
    case FaultMode::CloseDelimited:
        // Without Content-Length the client can only see the end of the body when the connection
        // closes, so closeAfter is set.
        return {response(kOk, {"Content-Type: " + kJson}, body), Reply::Delivery::AtOnce, true};
    case FaultMode::ConnectionClose:
        return {withLength(kOk, kJson, body, {"Connection: close"}), Reply::Delivery::AtOnce, true};
    case FaultMode::Garbage:
        // The headers still claim JSON with an exact length, so only the body content is wrong;
        // each reply draws from the monitor's shared generator.
        return {withLength(kOk, kJson, randomBytes(kGarbageSize, random))};
    case FaultMode::Oversized:
        return {withLength(kOk, kJson, readingBody(reading, monitorNumber, kOversizedPadding))};
    }
    Q_UNREACHABLE();
    return {};
}

Reply errorReply(RequestError error)
{
    switch (error) {
    case RequestError::BadRequest:
        // The bytes of an Invalid head stay in the input buffer, so the connection has to close
        // after this reply.
        return {htmlPage("400 Bad Request", {"Connection: close"}), Reply::Delivery::AtOnce, true};
    case RequestError::NotFound:
        return {htmlPage("404 Not Found")};
    case RequestError::MethodNotAllowed:
        // Allow names the one method the server accepts.
        return {htmlPage("405 Method Not Allowed", {"Allow: GET"})};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace kyr::sim
