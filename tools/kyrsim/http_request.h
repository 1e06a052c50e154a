#pragma once

#include <QByteArray>

namespace kyr::sim {

// Longest request head (request line and headers) a monitor accepts.
inline constexpr qsizetype kMaxRequestHead = 16 * 1024;

struct RequestHead
{
    QByteArray method;
    QByteArray path; // the request target without its query
    bool keepAlive = true; // false after "Connection: close", or for HTTP/1.0 without "Connection: keep-alive"
};

struct RequestParse
{
    enum class Status {
        Incomplete, // more bytes are needed
        Complete, // head holds the request, whose bytes were taken off the buffer
        Invalid, // not a request this server understands, or a head above kMaxRequestHead
    };
    Status status = Status::Incomplete;
    RequestHead head;
};

// Takes the first request head off the front of buffer when it has arrived in full.
// Lines may end in CR LF or in LF alone; empty lines before the request line are skipped.
RequestParse takeRequestHead(QByteArray &buffer);

} // namespace kyr::sim
