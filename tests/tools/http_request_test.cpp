/*
 * Checks takeRequestHead, which cuts one request head off the front of a receive buffer and
 * reports it as Complete, Incomplete or Invalid. One test runs a table through it and compares
 * status, method, path, keep-alive flag and what stays in the buffer. A second test probes the
 * kMaxRequestHead limit on both sides of its boundary.
 */
#include "kyrsim/http_request.h"

#include <gtest/gtest.h>

namespace kyr::sim {
namespace {

using Status = RequestParse::Status;

// One table row. Whenever the head is not Complete, method and path are expected empty and
// keepAlive true.
struct Case
{
    const char *name;
    QByteArray input;
    Status status;
    QByteArray method;
    QByteArray path;
    bool keepAlive;
    QByteArray left; // what stays in the buffer
};

const QByteArray kGet = "GET /api/v1/json_data.asp HTTP/1.1\r\nHost: 127.0.0.1:8081\r\nAccept: text/html, */*\r\n\r\n";

// Incomplete and Invalid rows expect the buffer untouched, so only a Complete parse consumes
// bytes. The pipelined row shows that exactly one head is taken and the next request's start is
// left in place.
const Case kCases[] = {
    {"the program's request", kGet, Status::Complete, "GET", "/api/v1/json_data.asp", true, ""},
    {"pipelined requests, one at a time", kGet + "GET /x HTTP/1.1\r\n", Status::Complete, "GET",
     "/api/v1/json_data.asp", true, "GET /x HTTP/1.1\r\n"},
    {"bare line feeds and leading empty lines", "\r\n\nGET /a?b=c HTTP/1.1\nHost: h\n\n", Status::Complete, "GET", "/a",
     true, ""},
    {"Connection: close", "GET / HTTP/1.1\r\nconnection:  Close \r\n\r\n", Status::Complete, "GET", "/", false, ""},
    {"close among other tokens", "GET / HTTP/1.1\r\nConnection: TE, close\r\n\r\n", Status::Complete, "GET", "/", false,
     ""},
    {"HTTP/1.0 closes", "GET / HTTP/1.0\r\n\r\n", Status::Complete, "GET", "/", false, ""},
    {"HTTP/1.0 with keep-alive", "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", Status::Complete, "GET", "/", true,
     ""},
    {"POST", "POST /api/v1/json_data.asp HTTP/1.1\r\n\r\n", Status::Complete, "POST", "/api/v1/json_data.asp", true,
     ""},
    {"head not finished", "GET / HTTP/1.1\r\nHost: h\r\n", Status::Incomplete, "", "", true,
     "GET / HTTP/1.1\r\nHost: h\r\n"},
    {"nothing yet", "", Status::Incomplete, "", "", true, ""},
    {"two words", "GET /\r\n\r\n", Status::Invalid, "", "", true, "GET /\r\n\r\n"},
    {"not HTTP", "GET / FTP/1.0\r\n\r\n", Status::Invalid, "", "", true, "GET / FTP/1.0\r\n\r\n"},
    {"absolute target", "GET http://h/ HTTP/1.1\r\n\r\n", Status::Invalid, "", "", true,
     "GET http://h/ HTTP/1.1\r\n\r\n"},
    {"header without colon", "GET / HTTP/1.1\r\nHost h\r\n\r\n", Status::Invalid, "", "", true,
     "GET / HTTP/1.1\r\nHost h\r\n\r\n"},
};

TEST(HttpRequest, TakesOneHeadOffTheBuffer)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray buffer = c.input;
        const RequestParse parse = takeRequestHead(buffer);
        EXPECT_EQ(parse.status, c.status);
        EXPECT_EQ(parse.head.method, c.method);
        EXPECT_EQ(parse.head.path, c.path);
        EXPECT_EQ(parse.head.keepAlive, c.keepAlive);
        EXPECT_EQ(buffer, c.left);
    }
}

TEST(HttpRequest, HeadAboveTheLimitIsInvalidEvenUnfinished)
{
    const QByteArray start = "GET / HTTP/1.1\r\nX-Filler: ";
    // With the limit L, this buffer holds L - 1 bytes and no blank line, so it still waits for
    // more. One more byte reaches L, which counts as Invalid before the head has even ended.
    QByteArray unfinished = start + QByteArray(kMaxRequestHead - start.size() - 1, 'a');
    EXPECT_EQ(takeRequestHead(unfinished).status, Status::Incomplete);
    unfinished += 'a';
    EXPECT_EQ(takeRequestHead(unfinished).status, Status::Invalid);

    // A finished head whose filler alone is L bytes is rejected as well, so ending the head does
    // not excuse its size.
    QByteArray finished = start + QByteArray(kMaxRequestHead, 'a') + "\r\n\r\n";
    EXPECT_EQ(takeRequestHead(finished).status, Status::Invalid);
}

} // namespace
} // namespace kyr::sim
