#include "net/host_port.h"
#include "net/http_error.h"
#include "net/http_request.h"
#include "net/http_url.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

TEST(MonitorAddress, SplitsHostAndPort)
{
    const struct
    {
        const char *address;
        const char *host;
        quint16 port;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7", 80},
        {"127.0.0.1:8080", "127.0.0.1", 8080},
        {"kyr-3.lab_net.example", "kyr-3.lab_net.example", 80},
        {"Monitor:1", "Monitor", 1},
        {"localhost:65535", "localhost", 65535},
        {"host:00080", "host", 80},
    };
    for (const auto &[address, host, port] : cases) {
        const std::optional<THostPort> parsed = ParseHostPort(QString::fromLatin1(address));
        ASSERT_TRUE(parsed) << address;
        EXPECT_EQ(parsed->host, QString::fromLatin1(host));
        EXPECT_EQ(parsed->port, port) << address;
    }
}

TEST(MonitorAddress, RejectsMalformedAddresses)
{
    const char *const cases[] = {
        "",
        ":80",
        "host:",
        "host:0",
        "host:65536",
        "host:123456",
        "host:+80",
        "host:-1",
        "host:8o",
        "host: 80",
        "host:80 ",
        " host",
        "host name",
        "host:80:81",
        "[::1]:80",
        "host/path",
        "host\r\nX-Injected: 1",
        "h\xc3\xb6st",
    };
    for (const char *address : cases)
        EXPECT_FALSE(ParseHostPort(QString::fromUtf8(address))) << address;
}

TEST(HttpUrl, SplitsTheProgramsUrl)
{
    const struct
    {
        const char *url;
        const char *host;
        quint16 port;
        const char *target;
    } cases[] = {
        {"http://192.0.2.7/api/v1/json_data.asp", "192.0.2.7", 80, "/api/v1/json_data.asp"},
        {"http://127.0.0.1:8080/api/v1/json_data.asp", "127.0.0.1", 8080, "/api/v1/json_data.asp"},
        {"HTTP://user:secret@host:81/a/b?x=1&y=2#part", "host", 81, "/a/b?x=1&y=2"},
        {"http:\\\\host\\api\\v1\\json_data.asp", "host", 80, "/api/v1/json_data.asp"},
        {"http://host", "host", 80, "/"},
        {"http://host?x=1", "host", 80, "/?x=1"},
    };
    for (const auto &[url, host, port, target] : cases) {
        const THttpUrl parsed = ParseHttpUrl(QString::fromLatin1(url));
        EXPECT_EQ(parsed.host, QString::fromLatin1(host)) << url;
        EXPECT_EQ(parsed.port, port) << url;
        EXPECT_EQ(parsed.target, QByteArray(target)) << url;
    }
}

TEST(HttpUrl, RejectsOtherSchemesAndMalformedParts)
{
    const char *const cases[] = {
        "https://host/",      "ftp://host/",    "host/api",        "http://",
        "http://host:99999/", "http://host:x/", "http://host/a b", "http://host/a\r\nX-Injected: 1",
    };
    for (const char *url : cases)
        EXPECT_THROW(ParseHttpUrl(QString::fromLatin1(url)), EHttpError) << url;
}

TEST(HttpRequest, IsTheFiveLinesOfAPlainGet)
{
    EXPECT_EQ(BuildGetRequest(ParseHttpUrl("http://192.0.2.7/api/v1/json_data.asp")),
              "GET /api/v1/json_data.asp HTTP/1.1\r\n"
              "Host: 192.0.2.7\r\n"
              "Accept: text/html, */*\r\n"
              "User-Agent: Mozilla/4.0 (MSIE 6.0; Windows NT 5.1)\r\n"
              "\r\n");
    EXPECT_TRUE(BuildGetRequest(ParseHttpUrl("http://host:8080/")).contains("\r\nHost: host:8080\r\n"));
}

} // namespace
} // namespace kyr
