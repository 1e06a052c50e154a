/*
 * Parses one HTTP/1.x request head off the front of a connection's input buffer and leaves the
 * bytes of any later pipelined requests in place. Only the request line and the Connection header
 * are interpreted. Other headers only have to contain a colon.
 */
#include "kyrsim/http_request.h"

#include <QList>

#include <algorithm>

namespace kyr::sim {

namespace {

RequestParse invalid()
{
    return {RequestParse::Status::Invalid, {}};
}

// Connection holds a comma-separated token list, so "Keep-Alive, Upgrade" matches keep-alive; each
// token is trimmed and compared without regard to case.
bool hasToken(const QByteArray &value, const QByteArray &token)
{
    const QList<QByteArray> tokens = value.split(',');
    return std::any_of(tokens.cbegin(), tokens.cend(),
                       [&](const QByteArray &item) { return item.trimmed().compare(token, Qt::CaseInsensitive) == 0; });
}

} // namespace

RequestParse takeRequestHead(QByteArray &buffer)
{
    QList<QByteArray> lines;
    qsizetype position = 0;
    for (;;) {
        const qsizetype end = buffer.indexOf('\n', position);
        // If there is no newline yet, the caller waits for more bytes. If the buffer already holds
        // kMaxRequestHead bytes, or the newline lies past that limit, the head can never fit and
        // the parse is Invalid.
        if (end < 0 || end >= kMaxRequestHead)
            return buffer.size() >= kMaxRequestHead ? invalid() : RequestParse{};
        QByteArray line = buffer.mid(position, end - position);
        position = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines before the request line are skipped; the first blank line after it ends the
        // head.
        if (!line.isEmpty())
            lines.append(line);
        else if (!lines.isEmpty())
            break;
    }

    const QList<QByteArray> requestLine = lines.constFirst().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/')
        || !requestLine[2].startsWith("HTTP/1."))
        return invalid();

    RequestParse parse{RequestParse::Status::Complete, {}};
    RequestHead &head = parse.head;
    head.method = requestLine[0];
    const qsizetype query = requestLine[1].indexOf('?');
    head.path = query < 0 ? requestLine[1] : requestLine[1].first(query);
    // Keep-alive is off only for exactly "HTTP/1.0". Each Connection header then overrides it in
    // order, so the last one wins, and "close" beats "keep-alive" within a single header.
    head.keepAlive = requestLine[2] != "HTTP/1.0";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0)
            return invalid();
        if (lines[i].left(colon).trimmed().compare("Connection", Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray value = lines[i].mid(colon + 1);
        if (hasToken(value, "close"))
            head.keepAlive = false;
        else if (hasToken(value, "keep-alive"))
            head.keepAlive = true;
    }
    // Bytes are removed only on success; an Invalid or Incomplete parse leaves the buffer
    // untouched.
    buffer.remove(0, position);
    return parse;
}

} // namespace kyr::sim
