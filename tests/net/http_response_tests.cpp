/*
 * Checks how THttpResponse reads its status line and header lines. The cases cover four things:
 * the numeric status code, header lookup by name without regard to case, where only the first
 * header of a name counts and its continuation lines are folded in, Content-Length as a number,
 * and whether the peer asks to close. Each case is built with ResponseWith from literal lines.
 */
#include "net/http_response.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Sets the status line first and then adds the header lines in the given order. The default status
// line lets header-only cases skip it.
THttpResponse ResponseWith(std::initializer_list<QByteArray> headerLines, QByteArray statusLine = "HTTP/1.1 200 OK")
{
    THttpResponse response;
    response.SetStatusLine(std::move(statusLine));
    for (const QByteArray &line : headerLines)
        response.AddHeaderLine(line);
    return response;
}

// A leading zero is accepted ("0500" gives 500), but a sign, a non-digit, a missing code or a
// value too large for int gives -1. Extra spaces around the code are skipped.
TEST(HttpResponse, ReadsTheStatusCodeAfterTheFirstSpace)
{
    const struct
    {
        QByteArray statusLine;
        int code;
    } cases[] = {
        {"HTTP/1.1 200 OK", 200},
        {"HTTP/1.0 404 Not Found", 404},
        {"HTTP/1.1  301   Moved", 301},
        {"HTTP/1.1 204", 204},
        {"HTTP/1.1 0500 Odd", 500},
        {"HTTP/1.1 OK", -1},
        {"HTTP/1.1 2OO OK", -1},
        {"HTTP/1.1 -200 OK", -1},
        {"HTTP/1.1 +200 OK", -1},
        {"HTTP/1.1 99999999999 Huge", -1},
        {"HTTP/1.1", -1},
        {"", -1},
    };
    for (const auto &[statusLine, code] : cases)
        EXPECT_EQ(ResponseWith({}, statusLine).StatusCode(), code) << statusLine.constData();
}

TEST(HttpResponse, LooksUpTheFirstHeaderOfANameWithItsContinuationLines)
{
    const THttpResponse response = ResponseWith({
        "no colon here",
        "Server : first  ",
        "  second part",
        "\tthird part",
        "server: ignored",
        "X-Empty:",
    });
    // The space before the colon in "Server :" still matches, and the lookup ignores case. Lines
    // starting with a space or a tab continue the header and are joined by single spaces after
    // trimming, giving "first second part third part". The later "server:" is ignored and the
    // colon-less line is skipped.
    EXPECT_EQ(response.Header("SERVER"), QByteArray("first second part third part"));
    EXPECT_EQ(response.Header("x-empty"), QByteArray(""));
    EXPECT_EQ(response.Header("Location"), std::nullopt);
    EXPECT_FALSE(response.HasLocation());
    // HasLocation reports only that the header exists, so an empty value still counts.
    EXPECT_TRUE(ResponseWith({"location:"}).HasLocation());
}

TEST(HttpResponse, ReadsContentLengthAsADecimalNumber)
{
    const struct
    {
        QByteArray value;
        qint64 length;
    } cases[] = {
        {"5", 5},     {"  42 ", 42}, {"0", 0},
        {"-3", -3},   {"abc", -1},   {"5 5", -1},
        {"0x10", -1}, {"", -1},      {"99999999999999999999", std::numeric_limits<qint64>::max()},
    };
    // An out-of-range number saturates to the qint64 maximum rather than failing. "-3" is taken as
    // -3, and text that is not a decimal number gives -1.
    for (const auto &[value, length] : cases) {
        const THttpResponse response = ResponseWith({"Content-Length: " + value});
        // HasContentLength is true whenever the header is present, even when its value does not
        // parse.
        EXPECT_TRUE(response.HasContentLength());
        EXPECT_EQ(response.ContentLength(), length) << value.constData();
    }
    EXPECT_FALSE(ResponseWith({}).HasContentLength());
    EXPECT_EQ(ResponseWith({}).ContentLength(), -1);
}

TEST(HttpResponse, AsksToCloseByConnectionOrProxyConnection)
{
    const struct
    {
        QByteArray header;
        bool close;
    } cases[] = {
        {"Connection: close", true},       {"connection:  CLOSE ", true},         {"Proxy-Connection: Close", true},
        {"Connection: keep-alive", false}, {"Connection: close, upgrade", false}, {"X-Connection: close", false},
    };
    for (const auto &[header, close] : cases)
        EXPECT_EQ(ResponseWith({header}).AsksToClose(), close) << header.constData();
    EXPECT_FALSE(ResponseWith({}).AsksToClose());
}

} // namespace
} // namespace kyr
