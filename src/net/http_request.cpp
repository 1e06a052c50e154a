/*
 * Builds the GET request text from a parsed URL. The Host header carries the port only when it
 * differs from 80.
 */
#include "net/http_request.h"

#include "net/http_limits.h"

namespace kyr {

QByteArray BuildGetRequest(const THttpUrl &url)
{
    QByteArray host = url.host.toLatin1();
    if (url.port != kHttpDefaultPort)
        host += ':' + QByteArray::number(url.port);

    return "GET " + url.target + " HTTP/1.1\r\n" + "Host: " + host + "\r\n" + "Accept: text/html, */*\r\n"
        + "User-Agent: Mozilla/4.0 (MSIE 6.0; Windows NT 5.1)\r\n" + "\r\n";
}

} // namespace kyr
