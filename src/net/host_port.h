#pragma once

#include "net/http_limits.h"

#include <QString>

#include <optional>

namespace kyr {

struct THostPort
{
    QString host;
    quint16 port = kHttpDefaultPort;
};

// Splits a monitor address "host" or "host:port". The host is a dotted IPv4 address or a host
// name (ASCII letters, digits, "-", "_" and "."); the port, when given, is 1 to 65535 in decimal
// digits. Anything else is no address: an empty host, a second colon, spaces, a port with a sign,
// letters or out of range, and characters that could end up as extra lines in the request.
std::optional<THostPort> ParseHostPort(QStringView text);

} // namespace kyr
