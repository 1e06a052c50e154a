/*
 * Checks and splits a monitor address. The host part is tested character by character. The text
 * after the first colon must be a plain decimal port.
 */
#include "net/host_port.h"

#include <algorithm>

namespace kyr {
namespace {

bool IsHostCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_'
        || u == '.';
}

std::optional<quint16> ParsePort(QStringView digits)
{
    // At most five digits keeps the int far from overflow: 99999 parses and is then refused by the
    // range check.
    if (digits.isEmpty() || digits.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

} // namespace

std::optional<THostPort> ParseHostPort(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    // Without a colon the whole text is the host, and "box:8080" gives the host "box".
    const QStringView host = colon < 0 ? text : text.first(colon);
    if (host.isEmpty() || !std::all_of(host.begin(), host.end(), IsHostCharacter))
        return std::nullopt;

    THostPort result{host.toString(), kHttpDefaultPort};
    if (colon >= 0) {
        // A second colon ends up in the port text and fails its digit check, as does the empty
        // port of "box:".
        const std::optional<quint16> port = ParsePort(text.sliced(colon + 1));
        if (!port)
            return std::nullopt;
        result.port = *port;
    }
    return result;
}

} // namespace kyr
